#include "engine/scene/scene.h"
#include "services/preferences.h"

namespace Tavrisk {

/// Tells the player, once a run, that a damaged save was set aside.
class StorageNotice : public Component {
public:
    TemplateId notice;

    static void Describe(Type<StorageNotice>& type) { type.Fields<&StorageNotice::notice>(); }

private:
    struct Shared {
        bool told = false;
    };

    void OnStart() override {
        if (PerEngine<Preferences>().DamagedFile().empty() || std::exchange(PerEngine<Shared>().told, true)) return;
        if (const Ref<Object> dialog = Instantiate(notice)) dialog->KeepAcrossScenes();
    }
};

const Register<StorageNotice> storageNoticeTypes;

}  // namespace Tavrisk
