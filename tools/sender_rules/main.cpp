// Writes the sender rules of the game's remote calls as a C++ table for tavrisk-server, which does not link the game:
//
//     tavrisk-sender-rules OUTPUT.cpp
//
// It fails, and writes nothing, when a type describes a remote operation without saying who may send it.

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/net/sender_rules.h"

namespace Tavrisk {
namespace {

bool EveryRemoteHasARule() {
    bool complete = true;
    for (const TypeInfo* type : AllTypes()) {
        for (const OperationInfo& operation : type->operations) {
            if (!operation.remote || operation.sender != RemoteSender::Unset) continue;
            fmt::print(stderr, "{}.{} is remote but says nobody may send it\n", type->name, operation.name);
            complete = false;
        }
    }
    return complete;
}

std::string Table(const std::vector<Net::SenderRule>& rules) {
    std::ostringstream out;
    out << "// Written by tavrisk-sender-rules from the game's type descriptions. Do not edit.\n\n"
        << "#include \"server/game_senders.h\"\n\n"
        << "namespace Tavrisk::Server {\n"
        << "namespace {\n\n"
        << "const Net::SenderRule kRules[] = {\n";
    for (const Net::SenderRule& rule : rules) {
        out << fmt::format("    {{\"{}\", \"{}\", {}, {}, {}}},\n", rule.name, rule.kinds, rule.owner, rule.master,
                           rule.member);
    }
    out << "};\n\n"
        << "}  // namespace\n\n"
        << "Net::SenderRules GameSenderRules() { return Net::SenderRules(kRules); }\n\n"
        << "}  // namespace Tavrisk::Server\n";
    return out.str();
}

int Main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: tavrisk-sender-rules OUTPUT.cpp\n");
        return EXIT_FAILURE;
    }
    if (!EveryRemoteHasARule()) return EXIT_FAILURE;
    const std::string table = Table(Net::SenderRules::Described().All());
    // Unchanged, the file keeps its time, so that the server is not built again for nothing.
    std::ifstream previous(argv[1]);
    if (previous && std::string(std::istreambuf_iterator<char>(previous), {}) == table) return EXIT_SUCCESS;
    std::ofstream(argv[1]) << table;
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Tavrisk

int main(int argc, char** argv) { return Tavrisk::Main(argc, argv); }
