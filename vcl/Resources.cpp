#include "Resources.h"

#include "ReadError.h"
#include "contract/Peers.h"

std::string LoadResource(const std::string& name) {
    std::optional<std::string> bytes = TheBackend().Resources().Load(name);
    if (!bytes) {
        throw EReadError(u"В программе нет ресурса «" + UnicodeString::FromUtf8(name) + u"»");
    }
    return std::move(*bytes);
}
