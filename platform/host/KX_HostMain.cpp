// kxhost: tries an add-in from the command line, as the spreadsheet would
// call it. It loads the add-in, opens it (the add-in registers its worksheet
// functions), runs the commands, closes it and reports what the add-in left
// unfreed.
//
//   kxhost ADDIN [-s CELL=VALUE]... [-r RANGE=LIST]... [-f SCRIPT] [COMMAND [ARG...]]
//
// Commands: list [CATEGORY] | call NAME [ARG...] | count; without a command,
// list. A script holds one command per line, and also "set CELL VALUE" and
// "range RANGE LIST"; "#" begins a comment line.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/host/KX_Host.h"

namespace {

using kxhost::Host;

int Usage(std::ostream& out, int code) {
    out << "usage: kxhost ADDIN [-s CELL=VALUE]... [-r RANGE=LIST]... [-f SCRIPT] [list [CATEGORY] | count |"
           " call NAME [ARG...]]\n"
           "       kxhost -h | --help\n"
           "  arguments: numbers (1.5), texts (bar or \"bar\"), TRUE/FALSE, references (A1, A1:B3),\n"
           "  array constants ({1,2;3,4}, {\"N2\";\"O2\"}), _ for a missing argument\n"
           "  a single cell (A1) passes its value to any argument; quote a text that reads as one (\"m3\")\n"
           "  -s CELL=VALUE sets a cell, -r RANGE=LIST a range (A1:A3=1,2,3), -f SCRIPT runs a file of commands\n"
           "  (list, count, call, set CELL VALUE, range RANGE LIST; # begins a comment)\n";
    return code;
}

// Splits a script line at blanks outside quotes and braces; quotes stay.
std::vector<std::string> Tokens(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false, any = false;
    int braces = 0;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        if (!quoted && c == '{') ++braces;
        if (!quoted && c == '}') --braces;
        if (!quoted && braces <= 0 && (c == ' ' || c == '\t')) {
            if (any) out.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    if (any) out.push_back(cur);
    return out;
}

void List(const std::string& category) {
    int n = 0;
    for (const auto& r : Host::Instance().Registrations()) {
        if (!r.Active || (!category.empty() && r.Category != category)) continue;
        std::cout << r.FunctionText << "(" << r.ArgumentText << ")  [" << r.Category << "]  " << r.TypeText << "\n";
        ++n;
    }
    std::cout << n << " worksheet functions\n";
}

// Runs one command; false when it failed.
bool Run(const std::vector<std::string>& cmd) {
    Host& host = Host::Instance();
    if (cmd.empty()) return true;
    const std::string& c = cmd[0];
    if (c == "list") {
        List(cmd.size() > 1 ? cmd[1] : std::string());
        return true;
    }
    if (c == "count") {
        int n = 0;
        for (const auto& r : host.Registrations()) n += r.Active;
        std::cout << n << "\n";
        return true;
    }
    if (c == "call" && cmd.size() >= 2) {
        kxhost::Result r;
        std::string err;
        std::vector<std::string> args(cmd.begin() + 2, cmd.end());
        if (!host.Call(cmd[1], args, r, &err)) {
            std::cerr << "kxhost: " << err << "\n";
            return false;
        }
        std::cout << cmd[1] << " = " << r.Format() << "\n";
        return true;
    }
    if (c == "set" && cmd.size() == 3) {
        if (host.SetCell(cmd[1], cmd[2])) return true;
    } else if (c == "set" && cmd.size() == 2) {
        if (host.SetCell(cmd[1], "")) return true;
    } else if (c == "range" && cmd.size() == 3) {
        if (host.SetRange(cmd[1], cmd[2])) return true;
    }
    std::cerr << "kxhost: cannot run:";
    for (const auto& t : cmd) std::cerr << " " << t;
    std::cerr << "\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage(std::cerr, 2);
    const std::string first = argv[1];
    if (first == "-h" || first == "--help") return Usage(std::cout, 0);
    Host& host = Host::Instance();
    std::string error;
    if (!host.Load(argv[1], &error)) {
        std::cerr << "kxhost: cannot load " << argv[1] << ": " << error << "\n";
        return 2;
    }
    if (host.AutoOpen() != 1) std::cerr << "kxhost: the add-in did not open\n";

    bool ok = true;
    std::vector<std::string> command;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "-s" || a == "-r" || a == "-f") && i + 1 < argc) {
            const std::string v = argv[++i];
            if (a == "-f") {
                std::ifstream in(v);
                if (!in) {
                    std::cerr << "kxhost: cannot read " << v << "\n";
                    ok = false;
                }
                for (std::string line; std::getline(in, line);) {
                    if (!line.empty() && line.back() == '\r') line.pop_back();
                    auto t = Tokens(line);
                    if (!t.empty() && t[0][0] != '#') ok = Run(t) && ok;
                }
                continue;
            }
            const auto eq = v.find('=');
            const bool set = eq != std::string::npos && (a == "-s" ? host.SetCell(v.substr(0, eq), v.substr(eq + 1))
                                                                   : host.SetRange(v.substr(0, eq), v.substr(eq + 1)));
            if (!set) {
                std::cerr << "kxhost: cannot set " << v << "\n";
                ok = false;
            }
            continue;
        }
        command.assign(argv + i, argv + argc);
        break;
    }
    if (!command.empty()) {
        ok = Run(command) && ok;
    } else if (argc == 2) {
        List("");
    }

    host.AutoClose();
    const auto& n = host.Count();
    if (n.Outstanding() != 0 || n.DoubleFrees != 0) {
        std::cerr << "kxhost: the add-in left " << n.Outstanding() << " arrays unfreed and freed " << n.DoubleFrees
                  << " twice\n";
        ok = false;
    }
    host.Unload();
    return ok ? 0 : 1;
}
