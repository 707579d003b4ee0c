/*
 * Turns each event into a record, appends it to a file as one JSON line and keeps it in a short
 * in-memory list that `Sent` searches. `Send` and `SendCustom` differ in whether numbers become
 * text first; both end in `Add`. The file is opened anew for each event and is not read back here.
 */
#include "services/analytics.h"

#include <algorithm>
#include <fstream>

#include "engine/scene/engine.h"
#include "engine/scene/value.h"

namespace Tavrisk {
namespace {

constexpr size_t RECENT_COUNT = 256;

std::string AsText(const Analytics::Value& value) {
    return std::visit([](const auto& typed) { return fmt::format("{}", typed); }, value);
}

std::string AsLine(const Analytics::Record& record) {
    // This is the engine's `Value`, not the variant `Analytics::Value`; the visit below converts
    // one to the other with its type kept.
    Value parameters = Value::Map();
    for (const auto& [name, value] : record.parameters) {
        parameters.Set(name, std::visit([](const auto& typed) { return Value(typed); }, value));
    }
    const auto date = static_cast<std::int64_t>(Engine::Current().Date());
    return ToJson(Value::Map{
               {"time", date}, {"event", record.name}, {"custom", record.custom}, {"parameters", parameters}}) +
           "\n";
}

void Append(const std::filesystem::path& directory, const std::string& line) {
    const std::filesystem::path path = directory / "analytics.jsonl";
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    const auto size = std::filesystem::file_size(path, error);
    // A missing file sets `error` and so skips the rotation. With 262,000 bytes in the file, a
    // line of 200 would pass the limit of 262,144 and goes into a new file.
    if (!error && size + line.size() > Analytics::MAX_FILE_BYTES) {
        std::filesystem::rename(path, directory / "analytics.1.jsonl", error);
        // The line is given up here, as appending it would let the file outgrow its limit.
        if (error) return LogWarning("Cannot rotate {}: {}", path.string(), error.message());
    }
    std::ofstream file(path, std::ios::app);
    if (!(file << line << std::flush)) LogWarning("Cannot write {}", path.string());
}

}  // namespace

std::string Analytics::Record::Text(const std::string& parameter) const {
    const auto found = parameters.find(parameter);
    return found == parameters.end() ? "" : AsText(found->second);
}

Analytics::Analytics() : directory(Engine::Current().device.dataDir) {}

void Analytics::Send(std::string_view name, const Parameters& parameters) {
    Record record{.name = std::string(name)};
    for (const auto& [parameter, value] : parameters) record.parameters[parameter] = AsText(value);
    Add(std::move(record));
}

void Analytics::SendCustom(std::string_view name, const Parameters& parameters) {
    Add({.name = std::string(name), .parameters = parameters, .custom = true});
}

std::vector<Analytics::Record> Analytics::Sent(std::string_view name) const {
    std::vector<Record> records;
    std::ranges::copy_if(recent, std::back_inserter(records),
                         [name](const Record& record) { return record.name == name; });
    return records;
}

void Analytics::Add(Record record) {
    // An empty data directory turns the file off, while the list below still works. The line must
    // be made before `record` is moved away.
    if (!directory.empty()) Append(directory, AsLine(record));
    recent.push_back(std::move(record));
    // The 257th event pushes out the oldest, whatever its name, so `Sent` may miss early ones.
    if (recent.size() > RECENT_COUNT) recent.pop_front();
}

}  // namespace Tavrisk
