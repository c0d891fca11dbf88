#include "QtPeers.h"

#include <QFile>

namespace {

// Resources are the toolkit's, embedded at the root of its resource tree.
class Resources final : public ResourcesPeer {
public:
    std::optional<std::string> Load(const std::string& name) const override {
        QFile file(QStringLiteral(":/") + QString::fromStdString(name));
        if (!file.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        return file.readAll().toStdString();
    }
};

} // namespace

ResourcesPeer& QtResources() {
    static Resources resources;
    return resources;
}
