#pragma once

#include <QFont>
#include <QTextOption>

namespace Fonts {

constexpr int bodySize = 15;
/// The colour emoji: a font of pictures, which Qt decodes and scales whenever it measures one of them.
inline constexpr auto emojiFamily = "Noto Color Emoji";

QFont system(int points);
QFont bold(int points);
/// The emoji family alone, so that symbols which the text font has too come out in colour.
QFont emoji(int points);

/// Wraps between words, and inside a word that is longer than the line.
QTextOption wrapping(Qt::Alignment alignment = Qt::AlignLeft);
/// The size of plain text that is wrapped so to at most `width`.
QSize textSize(const QString& text, const QFont& font, int width);

} // namespace Fonts
