#pragma once

#include "support/AppTest.h"
#include "support/Staff.h"

class ChatCell;
class ChatViewController;
class ModelOfMsgCellBasic;
class TableView;

/// The running application's chat against the sandbox. The staff say only what the test makes them say.
class ChatTest : public AppTest {
protected:
    ChatTest();

    /// Signs in if need be, and taps the chat's tab.
    void openChat();
    static void closeChat();
    static void sendText(const QString& text);
    /// Turns the bar to its voice button, and holds that.
    static void speakFor(Clock::Duration time, const QString& screenshotName = {});
    /// One of the sandbox's photos, such as "lake.jpg", from the album.
    static void sendPhoto(const QString& fileName);
    /// Opens the location picker, and waits until it lists the places around the member.
    static void openPlacePicker();
    static void pullHistory();

    static ChatViewController& chat();
    static TableView& table();
    /// A negative row counts from the end.
    static ModelOfMsgCellBasic& row(int index);
    /// Scrolls the row into view.
    static ChatCell& cell(int index);
    /// Of the part of the bubble that shows.
    static QPoint bubbleCentre(int index);
    static void tapBubble(int index);
    /// Holds the bubble, and chooses from its menu.
    static void choose(int index, const QString& command);

    /// From the top: a text as it is, else "[voice]", "[picture]", "[place]" or "[order]". The member's rows
    /// begin with ">", and end with "…" while they are sent or "!" when they have failed.
    static QStringList transcript();
    static void expectTranscript(const QStringList& rows);
    const QList<Staff::Received>& waitForStaff(qsizetype count);

    /// Waits for the pictures and the scrolling first.
    static void screenshot(const QString& name);
    static QImage photo(QSize size, const QColor& color = Qt::darkCyan);

    Staff staff{sandbox};
};
