#include "core/Request.h"

#include <QCryptographicHash>
#include <QStringList>

namespace {

QString unescaped(QByteArray text)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
}

} // namespace

bool Request::isSigned() const
{
    QStringList pairs;
    for (const auto& [name, value] : fields.asKeyValueRange()) {
        if (name != "sign")
            pairs += name + '=' + value;
    }
    const QByteArray digest = QCryptographicHash::hash(pairs.join('&').toUtf8(), QCryptographicHash::Md5);
    return fields.contains("nonce") && fields.value("sign") == digest.toHex();
}

QMap<QString, QString> Request::decodeForm(const QByteArray& form)
{
    QMap<QString, QString> fields;
    for (const QByteArray& pair : form.split('&')) {
        if (const qsizetype equals = pair.indexOf('='); equals > 0)
            fields.insert(unescaped(pair.first(equals)), unescaped(pair.sliced(equals + 1)));
    }
    return fields;
}
