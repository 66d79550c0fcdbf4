#pragma once

#include <QStringList>

/// The recently used emoji, the latest first. It fills a page of keys at least, and every change is saved.
class RecentEmoji {
public:
    RecentEmoji();

    QString at(int slot) const { return m_emojiRecent.at(slot); }
    void use(const QString& emoji);
    /// Puts the delete mark in the last key's place, over whatever has moved there.
    void markDeleteKey();

private:
    /// What emoji.plist holds; empty unless that is a list of texts.
    QStringList getEmoji() const;
    /// Takes over what the bar of the other open chat has saved meanwhile.
    void catchUp();
    void save() const;

    QString m_path;
    QStringList m_emojiRecent;
};
