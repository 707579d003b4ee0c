#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tavrisk {

/// Records named events in a local JSON-lines file of bounded size, `PerEngine<Analytics>()`.
class Analytics {
public:
    using Value = std::variant<std::string, int, float>;
    using Parameters = std::map<std::string, Value>;

    struct Record {
        std::string name;
        Parameters parameters;
        bool custom = false;

        /// A parameter as text; empty when it was not sent.
        std::string Text(const std::string& parameter) const;
    };

    /// A full file replaces "analytics.1.jsonl" and a new one is begun.
    static constexpr size_t MAX_FILE_BYTES = 256 * 1024;

    Analytics();

    /// A progress event. Its parameters are texts: numbers are sent as their shortest decimal text.
    void Send(std::string_view name, const Parameters& parameters = {});
    /// A custom event, whose numbers stay numbers.
    void SendCustom(std::string_view name, const Parameters& parameters = {});

    /// The latest events of this run that are called `name`, oldest first.
    std::vector<Record> Sent(std::string_view name) const;

private:
    void Add(Record record);

    std::filesystem::path directory;
    std::deque<Record> recent;
};

}  // namespace Tavrisk
