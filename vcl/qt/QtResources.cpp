#include "QtString.h"

#include "vcl/PropertyValue.h"
#include "vcl/Resources.h"

#include <QFile>

std::string LoadResource(const std::string& name) {
    QFile file(QStringLiteral(":/") + QString::fromStdString(name));
    if (!file.open(QIODevice::ReadOnly)) {
        throw EReadError(u"В программе нет ресурса «" + UnicodeString::FromUtf8(name) + u"»");
    }
    return file.readAll().toStdString();
}
