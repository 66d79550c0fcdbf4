#pragma once

#include <QClipboard>
#include <QGuiApplication>

namespace Pasteboard {

inline QString text()
{
    return QGuiApplication::clipboard()->text();
}

inline void setText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace Pasteboard
