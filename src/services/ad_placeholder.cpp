#include <cmath>

#include "engine/ui/graphics.h"
#include "services/ad_service.h"

namespace Tavrisk {

/// The screen that stands for a video: it shows the time left and lets the player leave early.
class AdPlaceholder : public Component {
public:
    Ref<Image> progress;
    Ref<Text> countdown;

    void Close() { PerEngine<AdService>().CloseVideo(); }

    static void Describe(Type<AdPlaceholder>& type) {
        using T = AdPlaceholder;
        type.Fields<&T::progress, &T::countdown>().Operations<&T::Close>();
    }

private:
    void OnFrame() override {
        const float watched = PerEngine<AdService>().Watched();
        progress->fillAmount = watched / AdService::VIDEO_SECONDS;
        countdown->text = std::to_string(static_cast<int>(std::ceil(AdService::VIDEO_SECONDS - watched)));
    }
};

const Register<AdPlaceholder> adTypes;

}  // namespace Tavrisk
