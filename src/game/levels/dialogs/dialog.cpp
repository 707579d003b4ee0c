#include "game/levels/dialogs/dialog.h"

namespace Tavrisk {

void Dialog::Describe(Type<Dialog>& type) {
    using T = Dialog;
    type.Fields<&T::avatar, &T::mainCharAvatar, &T::text>();
}

void DialogHandler::Describe(Type<DialogHandler>& type) {
    using T = DialogHandler;
    type.Fields<&T::defaultAvatar, &T::dialogs, &T::onCompleted>();
}

}  // namespace Tavrisk
