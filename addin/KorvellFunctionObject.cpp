/*
 * Registers one worksheet function with the host: it builds the values in the order xlfRegister
 * expects, makes the call and keeps the id answered, which UnRegisterAllFunctions needs later.
 */
#include "addin/KorvellFunctionObject.h"

#include <cmath>
#include <memory>

#include "addin/xlOper12Object.h"

namespace kx {

namespace {

// A text that the host must receive whole.
ShortString Whole(const std::string& s, const char* what) {
    if (s.size() > ShortString::Capacity)
        throw EOpenFailure(std::string(what) + " is longer than 255 characters: " + s);
    return ShortString(s);
}

}  // namespace

void TkxxlFunction::RegisterFunction() {
    // 245 helps and the 10 fixed values make 255, the most arguments the host takes in one call.
    if (xArgumentHelp.size() > 245) throw EOpenFailure("too many argument helps for " + xProcedure.str());
    xlOper12 answer{};
    // Starts as an error, so a call that writes no answer reads as a refusal.
    answer.xltype = xltypeErr;
    answer.val.err = xlerrValue;

    // Must outlive the call, since args holds only pointers to these values.
    std::vector<std::unique_ptr<TxlOper12>> values;
    auto text = [&](const ShortString& s) { values.push_back(std::make_unique<TxlOper12>(s)); };
    text(Whole(xModuleText, "the add-in's file name"));
    text(xProcedure);
    text(xTypeText);
    text(xFunctionText);
    text(xArgumentText);
    values.push_back(std::make_unique<TxlOper12>());
    values.back()->SetNum(xMacrotype);
    text(xCategory);
    text(xShortcutText);
    text(Whole(xHelpTopic, "the help topic"));
    text(xFunctionHelp);
    for (const ShortString& h : xArgumentHelp) text(h);

    std::vector<lpxlOper12> args;
    for (auto& v : values) args.push_back(v->thelpxlOper());
    Excel12v(xlfRegister, &answer, static_cast<std::int32_t>(args.size()), args.data());

    // Only a number is an id; anything else is a refusal.
    const bool isNumber = answer.xltype == xltypeNum;
    // Copied before xlFree releases the answer.
    const double id = isNumber ? std::trunc(answer.val.num) : 0;
    Excel12(xlFree, nullptr, {&answer});
    if (!isNumber) return;
    // The negated form also refuses NaN; converting a double outside the range would be undefined.
    if (!(id >= INT32_MIN && id <= INT32_MAX))
        throw EOpenFailure("the host answered an id out of range for " + xProcedure.str());
    Id = static_cast<std::int32_t>(id);
    Registered = true;
}

}  // namespace kx
