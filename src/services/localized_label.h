#pragma once

#include "services/localization.h"

namespace Tavrisk {

/// Shows a string-table entry in the interface text beside it, and follows the language:
/// `"LocalizedLabel": {"entry": "Home.Play"}`.
class LocalizedLabel : public Component {
public:
    TextId entry;
    std::vector<std::string> arguments;

    void SetEntry(const TextId& value);
    void SetArguments(std::vector<std::string> values);

    static void Describe(Type<LocalizedLabel>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
};

}  // namespace Tavrisk
