#pragma once

#include "platform/core/Callback.h"
#include "platform/ui/Overlay.h"

#include <QUrl>

/// A web page that stands in for another application, such as a cashier. While it covers the window this
/// application is in the background. The page gets no script object, and returns by going to an address of
/// one of our own schemes, which is handled like any URL that is opened in the application.
class HostedPage : public Overlay {
    Q_OBJECT

public:
    /// `cancelled` runs when the member leaves the page by its bar or by Esc.
    static HostedPage* open(const QString& title, const QUrl& url, const QStringList& returnSchemes,
                            const Callback<>& cancelled);
    ~HostedPage() override;

    /// Slides the page away and brings the application back to the foreground.
    void leave();
    void cancel() override;

private:
    explicit HostedPage(Callback<> cancelled);

    void addBar(const QString& title);
    void addPage(const QUrl& url, const QStringList& returnSchemes);

    Panel* m_content;
    Callback<> m_cancelled;
    bool m_leaving = false;
};
