#include "calculator/window/KXCalculatorUnit.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <iterator>
#include <string_view>
#include <utility>

#include "calculator/CalculatorText.h"
#include "calculator/KX_PARSER.h"
#include "calculator/MemoryObject.h"
#include "calculator/window/CalculatorOptionsDlg.h"
#include "calculator/window/CalculatorQt.h"
#include "calculator/window/KXUnitConverterUnit.h"
#include "core/SysUtils.h"

namespace {

// The keys: name, caption, text inserted (empty: a key with its own
// action), hint.
struct TKeyRow {
    const char* Name;
    const char* Caption;
    const char* Text;
    const char* Hint;
};

constexpr TKeyRow kFunctionKeys[3][9] = {
    {{"ClearBtn", "clear", "", "Clear the display"},
     {"StoreBtn", "store", "", "Store Value in Display in Memory"}},
    {{"SinBtn", "sin", "Sin(", "Sine (radians)"},
     {"CosBtn", "cos", "Cos(", "Cosine (radians)"},
     {"TanBtn", "tan", "Tan(", "Tangent (radians)"},
     {"SqrtBtn", "\xE2\x88\x9A", "Sqrt(", "Square root"},
     {"lnBtn", "ln", "ln(", "Natural logarithm"},
     {"ExponentBtn", "exp", "Exp(", "e to the power"},
     {"LogBtn", "log", "Log(", "Base-10 logarithm"}},
    {{"ASinBtn", "arcsin", "Asin(", "Arc sine (radians)"},
     {"ACosBtn", "arccos", "Acos(", "Arc cosine (radians)"},
     {"ATanBtn", "arctan", "Atan(", "Arc tangent (radians)"},
     {"AbsBtn", "abs", "Abs(", "Absolute value"},
     {"UnitBtn", "unit", "Unit(", "Unit step: 1 above 0, else 0"},
     {"RampBtn", "ramp", "Ramp(", "Ramp: the value above 0, else 0"},
     {"RoundBtn", "round", "Round(", "Round to the nearest integer (a half to even)"},
     {"TruncBtn", "trunc", "Trunc(", "Cut off the fraction"},
     {"SgnBtn", "sgn", "Sgn(", "Sign: -1, 0 or 1"}},
};

// The keypad, with column 3 left free for the wider gap before the operators.
constexpr TKeyRow kKeypad[4][6] = {
    {{"OneBtn", "1", "1", "1"}, {"TwoBtn", "2", "2", "2"}, {"ThreeBtn", "3", "3", "3"},
     {"LBraceBtn", "(", "(", "Open parenthesis"}, {"RBraceBtn", ")", ")", "Close parenthesis"},
     {"PowerBtn", "^", "^", "Power"}},
    {{"FourBtn", "4", "4", "4"}, {"FiveBtn", "5", "5", "5"}, {"SixBtn", "6", "6", "6"},
     {"PlusBtn", "+", "+", "Add"}, {"MinusBtn", "-", "-", "Subtract or negate"}, {"PiBtn", "", "pi", "Pi"}},
    {{"SevenBtn", "7", "7", "7"}, {"EightBtn", "8", "8", "8"}, {"NineBtn", "9", "9", "9"},
     {"TimesBtn", "*", "*", "Multiply"}, {"DivideBtn", "/", "/", "Divide"}},
    {{"ZeroBtn", "0", "0", "0"}, {"PeriodBtn", ".", ".", "Decimal separator"}, {"ExpBtn", "E", "E", "Exponent of ten"},
     {"ExecuteBtn", "=", "", "Evaluate the display"}},
};

QFont Bold(const QFont& Base, int Pixels) {
    QFont f(Base);
    f.setBold(true);
    f.setPixelSize(Pixels);
    return f;
}

QToolButton* FlatButton(QWidget* Parent, const char* Name, const char* Text, const char* Hint) {
    auto* b = new QToolButton(Parent);
    b->setObjectName(Name);
    b->setText(Text);
    b->setToolTip(Hint);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The pi key's picture.
QIcon PiIcon(const QFont& Font) {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    QFont f(Font);
    f.setPixelSize(20);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, QString(QChar(0x03C0)));
    return QIcon(pm);
}

void ShowChoice(QComboBox* Box, const TChoiceList& List) {
    bool same = Box->count() == List.Items.Count();
    for (int i = 0; same && i < Box->count(); ++i) same = Box->itemText(i) == ToQString(List.Items[i]);
    if (!same) {
        Box->clear();
        for (std::int32_t i = 0; i < List.Items.Count(); ++i) Box->addItem(ToQString(List.Items[i]));
    }
    Box->setCurrentIndex(List.ItemIndex);
}

}  // namespace

TKXCalculatorForm::TKXCalculatorForm(const TKXLibraries& Registry, std::string ConfigurationPath, QWidget* Parent)
    : QWidget(Parent), Model(Registry, std::move(ConfigurationPath)) {
    setObjectName("KXCalculatorForm");
    setWindowTitle("Korvex Calculator");
    Model.ShowError = [this](const std::string& Text) { ShowErrorBox(this, ToQString(Text)); };
    BuildControls();
}

QPushButton* TKXCalculatorForm::Key(const char* Name) const { return findChild<QPushButton*>(Name); }

void TKXCalculatorForm::BuildControls() {
    const QFont big = Bold(font(), 16);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 4, 8, 8);
    root->setSpacing(8);

    // Top bar.
    auto* top = new QHBoxLayout;
    CutBtn = FlatButton(this, "CutBtn", "Cut", "Cut");
    CopyBtn = FlatButton(this, "CopyBtn", "Copy", "Copy");
    PasteBtn = FlatButton(this, "PasteBtn", "Paste", "Paste");
    top->addWidget(CutBtn);
    top->addWidget(CopyBtn);
    top->addWidget(PasteBtn);
    top->addStretch();
    root->addLayout(top);

    Display = new QLineEdit(this);
    Display->setObjectName("Display");
    Display->setFont(Bold(font(), 19));
    root->addWidget(Display);

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    auto* left = new QVBoxLayout;
    left->setSpacing(0);

    // The decimal key shows and writes the separator the window reads numbers
    // with.
    const QString separator(QChar(static_cast<char16_t>(kx::FormatSettings.DecimalSeparator)));
    auto makeKey = [&](QWidget* parent, const TKeyRow& k) {
        const bool point = std::string_view(k.Name) == "PeriodBtn";
        auto* b = new QPushButton(point ? separator : QString::fromUtf8(k.Caption), parent);
        b->setObjectName(k.Name);
        b->setToolTip(k.Hint);
        b->setFont(big);
        b->setFocusPolicy(Qt::NoFocus);
        // Keys keep a key's shape on a large window: the memory grid and the
        // library panel take the room.
        b->setMinimumHeight(34);
        b->setMaximumHeight(44);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        if (*k.Text) {
            const QString text = point ? separator : QString(k.Text);
            connect(b, &QPushButton::clicked, this, [this, text] { InsertText(text); });
        }
        return b;
    };

    // Function keys.
    FunctionPanel = new QFrame(this);
    FunctionPanel->setObjectName("FunctionPanel");
    FunctionPanel->setFrameShape(QFrame::StyledPanel);
    auto* fg = new QGridLayout(FunctionPanel);
    fg->setSpacing(8);
    fg->setContentsMargins(8, 8, 8, 8);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 9 && kFunctionKeys[r][c].Name; ++c) {
            QPushButton* b = makeKey(FunctionPanel, kFunctionKeys[r][c]);
            b->setMinimumWidth(QFontMetrics(big).horizontalAdvance(b->text()) + 12);
            fg->addWidget(b, r, c);
        }
    ClearBtn = Key("ClearBtn");
    StoreBtn = Key("StoreBtn");
    left->addWidget(FunctionPanel);

    // Memory grid and keypad.
    auto* lower = new QHBoxLayout;
    lower->setSpacing(0);
    MemoryGrid = new QTableWidget(this);
    MemoryGrid->setObjectName("MemoryGrid");
    MemoryGrid->setToolTip("Memory; Click Right Mouse Button for Options");
    MemoryGrid->verticalHeader()->hide();
    MemoryGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    MemoryGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    MemoryGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MemoryGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // Room for the three columns: 8, 30 and at least 12 average characters.
    MemoryGrid->setMinimumWidth(50 * QFontMetrics(MemoryGrid->font()).averageCharWidth() + 4);
    MemoryGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid keeps its width on a large window; the library panel, whose
    // fields show longer values when wider, takes the room.
    MemoryGrid->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    lower->addWidget(MemoryGrid, 1);

    ButtonPanel = new QFrame(this);
    ButtonPanel->setObjectName("ButtonPanel");
    ButtonPanel->setFrameShape(QFrame::StyledPanel);
    auto* kg = new QGridLayout(ButtonPanel);
    kg->setSpacing(8);
    kg->setContentsMargins(8, 8, 8, 8);
    kg->setColumnMinimumWidth(3, 0);
    kg->setRowStretch(4, 1);  // spare height below the keys
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6 && kKeypad[r][c].Name; ++c) {
            QPushButton* b = makeKey(ButtonPanel, kKeypad[r][c]);
            b->setMinimumWidth(40);
            const int col = c < 3 ? c : c + 1;
            if (r == 3 && c == 3) kg->addWidget(b, r, col, 1, 3);
            else kg->addWidget(b, r, col);
        }
    ExecuteBtn = Key("ExecuteBtn");
    ExecuteBtn->setFont(Bold(font(), 19));
    Key("PiBtn")->setIcon(PiIcon(big));
    Key("PiBtn")->setIconSize(QSize(22, 22));
    lower->addWidget(ButtonPanel);
    left->addLayout(lower, 1);
    body->addLayout(left);

    // Library panel: label, unit list, value field, two small buttons per row.
    LibraryPanel = new QFrame(this);
    LibraryPanel->setObjectName("LibraryPanel");
    LibraryPanel->setFrameShape(QFrame::StyledPanel);
    LibraryPanel->setFont(big);
    auto* lg = new QGridLayout(LibraryPanel);
    lg->setContentsMargins(8, 8, 8, 8);
    lg->setHorizontalSpacing(4);
    lg->setVerticalSpacing(4);
    auto label = [&](const char* name, const char* text) {
        auto* l = new QLabel(text, LibraryPanel);
        l->setObjectName(name);
        return l;
    };
    auto combo = [&](const char* name) {
        auto* c = new QComboBox(LibraryPanel);
        c->setObjectName(name);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(6);
        return c;
    };
    auto edit = [&](const char* name) {
        auto* e = new QLineEdit(LibraryPanel);
        e->setObjectName(name);
        e->setMinimumWidth(150);
        return e;
    };
    // The result panel lies behind the result rows.
    ResultPanel = new QFrame(LibraryPanel);
    ResultPanel->setObjectName("ResultPanel");
    ResultPanel->setAutoFillBackground(true);
    QPalette silver = ResultPanel->palette();
    silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    ResultPanel->setPalette(silver);

    ModeLbl = label("ModeLbl", "Mode");
    ModeList = combo("ModeList");
    LibraryLbl = label("LibraryLbl", "Library");
    LibraryList = combo("LibraryList");
    FunctionLbl = label("FunctionLbl", "Function");
    FunctionList = combo("FunctionList");
    FunctionList->setMaxVisibleItems(20);
    Argument1Lbl = label("Argument1Lbl", "");
    Argument1UnitList = combo("Argument1UnitList");
    Argument1Edit = edit("Argument1Edit");
    PasteArgument1Btn = FlatButton(LibraryPanel, "PasteArgument1Btn", "Paste", "Paste");
    RestoreArgument1Btn = FlatButton(LibraryPanel, "RestoreArgument1Btn", "Restore", "Restore");
    Argument2Lbl = label("Argument2Lbl", "");
    Argument2UnitList = combo("Argument2UnitList");
    Argument2Edit = edit("Argument2Edit");
    PasteArgument2Btn = FlatButton(LibraryPanel, "PasteArgument2Btn", "Paste", "Paste");
    RestoreArgument2Btn = FlatButton(LibraryPanel, "RestoreArgument2Btn", "Restore", "Restore");
    PropertyLbl = label("PropertyLbl", "Property");
    PropList = combo("PropList");
    PropList->setMaxVisibleItems(20);
    ValueLbl = label("ValueLbl", "Value");
    UnitList = combo("UnitList");
    ValueEdit = edit("ValueEdit");
    PasteValueBtn = FlatButton(LibraryPanel, "PasteValueBtn", "Paste", "Paste");
    RestoreValueBtn = FlatButton(LibraryPanel, "RestoreValueBtn", "Restore", "Restore");
    ResultLbl = label("ResultLbl", "");
    ResultLbl->setIndent(4);
    ResultUnitList = combo("ResultUnitList");
    ConvertToList = combo("ConvertToList");
    ResultEdit = edit("ResultEdit");
    ResultEdit->setReadOnly(true);
    // Room for a converted value with all its 15 digits, a sign and a point.
    ResultEdit->setMinimumWidth(QFontMetrics(big).horizontalAdvance("-1.23456789012345") + 12);
    CopyResultBtn = FlatButton(LibraryPanel, "CopyResultBtn", "Copy", "Copy");
    StoreResultBtn = FlatButton(LibraryPanel, "StoreResultBtn", "Store", "Store");
    ErrorMsgLbl = label("ErrorMsgLbl", "");
    ErrorMsgLbl->setFont(Bold(font(), font().pixelSize() > 0 ? font().pixelSize() + 1 : 13));
    ErrorMsgLbl->setWordWrap(true);
    ErrorMsgLbl->setIndent(4);
    QPalette red = ErrorMsgLbl->palette();
    red.setColor(QPalette::WindowText, QColor(0xB0, 0, 0));
    ErrorMsgLbl->setPalette(red);
    QSizePolicy keep = ErrorMsgLbl->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    ErrorMsgLbl->setSizePolicy(keep);

    int row = 0;
    auto fullRow = [&](QLabel* l, QComboBox* c) {
        lg->addWidget(l, row, 0);
        lg->addWidget(c, row, 1, 1, 2);
        ++row;
    };
    auto valueRow = [&](QLabel* l, QComboBox* c, QLineEdit* e, QToolButton* b1, QToolButton* b2) {
        lg->addWidget(l, row, 0);
        lg->addWidget(c, row, 1);
        lg->addWidget(e, row, 2);
        lg->addWidget(b1, row, 3);
        lg->addWidget(b2, row, 4);
        ++row;
    };
    fullRow(ModeLbl, ModeList);
    fullRow(LibraryLbl, LibraryList);
    fullRow(FunctionLbl, FunctionList);
    valueRow(Argument1Lbl, Argument1UnitList, Argument1Edit, PasteArgument1Btn, RestoreArgument1Btn);
    valueRow(Argument2Lbl, Argument2UnitList, Argument2Edit, PasteArgument2Btn, RestoreArgument2Btn);
    fullRow(PropertyLbl, PropList);
    valueRow(ValueLbl, UnitList, ValueEdit, PasteValueBtn, RestoreValueBtn);
    const int resultTop = row;
    lg->setRowMinimumHeight(row++, 4);
    lg->addWidget(ResultPanel, resultTop, 0, 4, 5);
    lg->addWidget(ConvertToList, row, 1);
    valueRow(ResultLbl, ResultUnitList, ResultEdit, CopyResultBtn, StoreResultBtn);
    lg->addWidget(ErrorMsgLbl, row++, 0, 1, 5);
    lg->setRowMinimumHeight(row++, 4);
    lg->setRowStretch(row, 1);
    lg->setColumnStretch(1, 4);
    lg->setColumnStretch(2, 5);
    lg->setColumnMinimumWidth(0, QFontMetrics(big).horizontalAdvance("IsochorHeatCap") + 8);
    ResultPanel->lower();
    body->addWidget(LibraryPanel, 1);
    root->addLayout(body, 1);

    // Keyboard order: the display, then the library panel from top to bottom.
    QWidget* order[] = {Display,        ModeList,      LibraryList,       FunctionList,  Argument1UnitList,
                        Argument1Edit,  Argument2UnitList, Argument2Edit, PropList,      UnitList,
                        ValueEdit,      ConvertToList, ResultUnitList,    ResultEdit,    MemoryGrid};
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    // Memory menu.
    MemoryPopupMenu = new QMenu(this);
    MemoryPopupMenu->setObjectName("MemoryPopupMenu");
    RestoreItem = MemoryPopupMenu->addAction("Restore");
    MemoryPopupMenu->addSeparator();
    AddItem = MemoryPopupMenu->addAction("Add");
    MemoryPopupMenu->addSeparator();
    ClearItem = MemoryPopupMenu->addAction("Clear");
    ClearAllItem = MemoryPopupMenu->addAction("Clear All");

    // Events.
    connect(ClearBtn, &QPushButton::clicked, Display, &QLineEdit::clear);
    connect(ExecuteBtn, &QPushButton::clicked, this, [this] { Execute(); });
    connect(Display, &QLineEdit::returnPressed, this, [this] { Execute(); });  // Enter as "="
    connect(Display, &QLineEdit::textChanged, this, [this] { UpdateStoreButton(); });
    connect(StoreBtn, &QPushButton::clicked, this, [this] { StoreText(Display->text()); });
    connect(StoreResultBtn, &QToolButton::clicked, this, [this] { StoreText(ResultEdit->text()); });
    connect(CutBtn, &QToolButton::clicked, this, [this] {
        if (Display->hasSelectedText()) {
            Display->cut();
        } else {
            QApplication::clipboard()->setText(Display->text());
            Display->clear();
        }
    });
    auto copyFrom = [](QLineEdit* e) {
        if (e->hasSelectedText()) e->copy();
        else QApplication::clipboard()->setText(e->text());
    };
    connect(CopyBtn, &QToolButton::clicked, this, [this, copyFrom] { copyFrom(Display); });
    connect(CopyResultBtn, &QToolButton::clicked, this, [this, copyFrom] { copyFrom(ResultEdit); });
    connect(PasteBtn, &QToolButton::clicked, Display, &QLineEdit::paste);
    connect(PasteArgument1Btn, &QToolButton::clicked, Argument1Edit, &QLineEdit::paste);
    connect(PasteArgument2Btn, &QToolButton::clicked, Argument2Edit, &QLineEdit::paste);
    connect(PasteValueBtn, &QToolButton::clicked, ValueEdit, &QLineEdit::paste);
    connect(RestoreArgument1Btn, &QToolButton::clicked, this, [this] { RestoreInto(Argument1Edit); });
    connect(RestoreArgument2Btn, &QToolButton::clicked, this, [this] { RestoreInto(Argument2Edit); });
    connect(RestoreValueBtn, &QToolButton::clicked, this, [this] { RestoreInto(ValueEdit); });

    connect(ModeList, &QComboBox::currentIndexChanged, this, [this] { Run([this] { Model.ModeChange(); }); });
    connect(LibraryList, &QComboBox::currentIndexChanged, this, [this] { Run([this] { Model.LibraryChange(); }); });
    connect(FunctionList, &QComboBox::currentIndexChanged, this, [this] { Run([this] { Model.FunctionChange(); }); });
    connect(PropList, &QComboBox::currentIndexChanged, this, [this] { Run([this] { Model.PropertyChange(); }); });
    // Every other input re-evaluates, the unit of argument 2 included (a
    // result left standing after its unit changed would be wrong).
    for (QComboBox* c : {Argument1UnitList, Argument2UnitList, ResultUnitList, UnitList, ConvertToList})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { Run([this] { Model.Calculate(); }); });
    for (QLineEdit* e : {Argument1Edit, Argument2Edit, ValueEdit})
        connect(e, &QLineEdit::textChanged, this, [this] { Run([this] { Model.Calculate(); }); });

    connect(MemoryGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const int r = MemoryGrid->rowAt(p.y());
        if (r >= 0) MemoryGrid->setCurrentCell(r, MemoryGrid->currentColumn() < 0 ? 0 : MemoryGrid->currentColumn());
        MemoryPopupMenu->popup(MemoryGrid->viewport()->mapToGlobal(p));
    });
    connect(RestoreItem, &QAction::triggered, this, [this] {
        const int r = MemoryRow();
        if (r >= 0) InsertText(MemoryGrid->item(r, 2)->text());
    });
    connect(AddItem, &QAction::triggered, this, [this] {
        if (Memory) Memory->AddToMemory(0);
        UpdateMemoryGrid();
    });
    connect(ClearItem, &QAction::triggered, this, [this] {
        const int r = MemoryRow();
        if (r >= 0 && Memory && r < Memory->Count()) Memory->Delete(r);
        UpdateMemoryGrid();
    });
    connect(ClearAllItem, &QAction::triggered, this, [this] {
        if (Memory) Memory->ClearMemory();
        UpdateMemoryGrid();
    });
}

void TKXCalculatorForm::ReadSelections() {
    Model.ModeList.ItemIndex = ModeList->currentIndex();
    Model.LibraryList.ItemIndex = LibraryList->currentIndex();
    Model.FunctionList.ItemIndex = FunctionList->currentIndex();
    Model.PropList.ItemIndex = PropList->currentIndex();
    Model.Argument1UnitList.ItemIndex = Argument1UnitList->currentIndex();
    Model.Argument2UnitList.ItemIndex = Argument2UnitList->currentIndex();
    Model.ResultUnitList.ItemIndex = ResultUnitList->currentIndex();
    Model.UnitList.ItemIndex = UnitList->currentIndex();
    Model.ConvertToList.ItemIndex = ConvertToList->currentIndex();
    Model.Argument1Text = FromQString(Argument1Edit->text());
    Model.Argument2Text = FromQString(Argument2Edit->text());
    Model.ValueText = FromQString(ValueEdit->text());
}

template <class Step>
void TKXCalculatorForm::Run(Step&& S) {
    if (Syncing) return;
    ReadSelections();
    try {
        S();
    } catch (const std::exception& e) {
        ShowErrorBox(this, QString::fromUtf8(e.what()));
    }
    ShowModel();
}

void TKXCalculatorForm::ShowModel() {
    Syncing = true;
    ShowChoice(ModeList, Model.ModeList);
    ShowChoice(LibraryList, Model.LibraryList);
    ShowChoice(FunctionList, Model.FunctionList);
    ShowChoice(PropList, Model.PropList);
    ShowChoice(Argument1UnitList, Model.Argument1UnitList);
    ShowChoice(Argument2UnitList, Model.Argument2UnitList);
    ShowChoice(ResultUnitList, Model.ResultUnitList);
    ShowChoice(UnitList, Model.UnitList);
    ShowChoice(ConvertToList, Model.ConvertToList);
    Argument1Lbl->setText(ToQString(Model.Argument1Caption));
    Argument2Lbl->setText(ToQString(Model.Argument2Caption));
    ResultLbl->setText(ToQString(Model.ResultCaption));
    for (auto [edit, text] : {std::pair{Argument1Edit, &Model.Argument1Text}, std::pair{Argument2Edit, &Model.Argument2Text},
                              std::pair{ValueEdit, &Model.ValueText}})
        if (edit->text() != ToQString(*text)) edit->setText(ToQString(*text));
    // A result longer than its field shows from its first digit.
    ResultEdit->setText(ToQString(Model.ResultText));
    ResultEdit->setCursorPosition(0);
    ErrorMsgLbl->setText(ToQString(Model.ErrorText));
    ErrorMsgLbl->setVisible(Model.ErrorVisible);

    const bool properties = Model.ModeList.ItemIndex == 0;
    const bool conversion = Model.ModeList.ItemIndex == 1;
    for (QWidget* w : {static_cast<QWidget*>(LibraryLbl), static_cast<QWidget*>(LibraryList),
                       static_cast<QWidget*>(FunctionLbl), static_cast<QWidget*>(FunctionList),
                       static_cast<QWidget*>(ResultUnitList)})
        w->setVisible(properties);
    for (QWidget* w : {static_cast<QWidget*>(Argument1Lbl), static_cast<QWidget*>(Argument1UnitList),
                       static_cast<QWidget*>(Argument1Edit), static_cast<QWidget*>(PasteArgument1Btn),
                       static_cast<QWidget*>(RestoreArgument1Btn)})
        w->setVisible(properties && Model.ArgumentRows >= 1);
    for (QWidget* w : {static_cast<QWidget*>(Argument2Lbl), static_cast<QWidget*>(Argument2UnitList),
                       static_cast<QWidget*>(Argument2Edit), static_cast<QWidget*>(PasteArgument2Btn),
                       static_cast<QWidget*>(RestoreArgument2Btn)})
        w->setVisible(properties && Model.ArgumentRows == 2);
    for (QWidget* w : {static_cast<QWidget*>(PropertyLbl), static_cast<QWidget*>(PropList),
                       static_cast<QWidget*>(ValueLbl), static_cast<QWidget*>(UnitList),
                       static_cast<QWidget*>(ValueEdit), static_cast<QWidget*>(PasteValueBtn),
                       static_cast<QWidget*>(RestoreValueBtn), static_cast<QWidget*>(ConvertToList)})
        w->setVisible(conversion);
    Syncing = false;
}

void TKXCalculatorForm::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    Activate();
}

void TKXCalculatorForm::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
}

void TKXCalculatorForm::Activate() {
    if (Startup) {
        Startup = false;
        try {
            Model.FirstActivation();
        } catch (const std::exception& e) {
            ShowErrorBox(this, QString::fromUtf8(e.what()));
        }
        ShowModel();
        Display->setFocus();
        // Open at the layout's preferred size where the screen's free area
        // (less a title bar and frame) allows it, centred on the screen.
        if (QScreen* s = screen()) {
            const QRect free = s->availableGeometry();
            resize(sizeHint().boundedTo(free.size() - QSize(16, 48)).expandedTo(minimumSizeHint()));
            move(free.center() - QPoint(width() / 2, height() / 2));
        }
    }
    UpdateMemoryGrid();
    UpdateStoreButton();
}

void TKXCalculatorForm::closeEvent(QCloseEvent* Event) {
    // A configuration that cannot be written is lost quietly: closing is never
    // refused or interrupted for it, and the next start takes the defaults.
    Model.Close();
    Event->accept();
}

void TKXCalculatorForm::InsertText(const QString& Text) {
    QClipboard* clip = QApplication::clipboard();
    clip->clear();
    clip->setText(Text);
    Display->paste();
}

void TKXCalculatorForm::Execute() {
    std::int16_t status = 0;
    const double v = Parse(FromQString(Display->text()), status);
    Display->setText(status == psOK ? ToQString(kx::FloatToStr(v)) : QString("Error"));
    Display->end(false);
}

void TKXCalculatorForm::UpdateStoreButton() {
    double v = 0;
    StoreBtn->setEnabled(TryStrToFloat(FromQString(Display->text()), v));
}

void TKXCalculatorForm::UpdateMemoryGrid() { FillMemoryGrid(MemoryGrid); }

int TKXCalculatorForm::MemoryRow() const { return MemoryGrid->currentRow(); }

void TKXCalculatorForm::RestoreInto(QLineEdit* Field) {
    const int r = MemoryRow();
    if (r < 0) return;
    const QTableWidgetItem* item = MemoryGrid->item(r, 2);
    Field->setText(item ? item->text() : QString());
}

void TKXCalculatorForm::StoreText(const QString& Text) {
    double v = 0;
    if (!TryStrToFloat(FromQString(Text), v)) {
        ShowErrorBox(this, "'" + Text + "' is not a valid floating point value");
        return;
    }
    if (Memory) Memory->AddToMemory(v);
    UpdateMemoryGrid();
}

void TKXCalculatorForm::UnitsBtnClick() {
    TUnitConversionDialog dlg(this, Model.Properties, [this] { UpdateMemoryGrid(); });
    dlg.exec();
}

void TKXCalculatorForm::OptionsBtnClick() {
    TCalculatorOptionsDialog dlg(this);
    if (auto* b = dlg.UnitGrp->button(UnitSystemSetting)) b->setChecked(true);
    if (auto* b = dlg.SteamLibGrp->button(SteamLibrarySetting)) b->setChecked(true);
    if (dlg.exec() != QDialog::Accepted) return;
    if (dlg.UnitGrp->checkedId() >= 0) UnitSystemSetting = dlg.UnitGrp->checkedId();
    if (dlg.SteamLibGrp->checkedId() >= 0) SteamLibrarySetting = dlg.SteamLibGrp->checkedId();
}
