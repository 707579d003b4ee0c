/*
 * Starts the ad service and raises `onInitialized` on success and failure alike, so that whatever
 * waits for it can go on. The event carries no result; `IsInitialized` tells whether the service
 * came up.
 */
#include "game/meta/ads/ad_sdk_initializer.h"

#include "services/ad_service.h"
#include "services/settings.h"

namespace Tavrisk {
namespace {

const Register<AdSdkInitializer> types;

}  // namespace

void AdSdkInitializer::Describe(Type<AdSdkInitializer>& type) {
    using T = AdSdkInitializer;
    type.Fields<&T::prod>().Property<&T::IsInitialized>("isInitialized").Operations<&T::Initialize>();
}

void AdSdkInitializer::OnStart() {
    appKey = PerEngine<Settings>().Get("appKey");
    PerEngine<AdService>().initSucceeded.Add(this, &AdSdkInitializer::OnInitSuccess);
    PerEngine<AdService>().initFailed.Add(this, &AdSdkInitializer::OnInitError);
}

void AdSdkInitializer::Initialize() {
    // The answer can come within this call, so listeners must be attached before it.
    if (!Engine::Current().device.internetReachable || IsInitialized()) return onInitialized();
    PerEngine<AdService>().Initialize(appKey);
}

// With `prod` false the service is not even asked, and `Initialize` answers at once.
bool AdSdkInitializer::IsInitialized() const { return !prod || PerEngine<AdService>().IsInitialized(); }

void AdSdkInitializer::OnInitSuccess() { onInitialized(); }

void AdSdkInitializer::OnInitError(const std::string& error) {
    LogError("AdSdkInitializer: {}", error);
    onInitialized();
}

}  // namespace Tavrisk
