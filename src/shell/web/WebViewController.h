#pragma once

#include "platform/ui/ViewController.h"

#include <QUrl>

#include <optional>

class JSBridgeModel;
class WebView;

enum class TypeOfPageInWebView { Haitao, Discovery, Universal };

/// Shows a web page. The programme's own pages are loaded by a signed POST, so that they know the member;
/// any other page learns nothing of the session.
class WebViewController : public ViewController {
    Q_OBJECT

public:
    explicit WebViewController(std::optional<QUrl> address = QUrl());

    /// The address of one of the programme's pages, such as "intro.html".
    static QUrl programmePage(const QString& name);
    /// None when the text is no address.
    static std::optional<QUrl> addressFrom(const QString& text);
    /// The origins that may know the member: the API server's and the trusted ones.
    static QStringList programmeOrigins();

    /// The empty address stands for the privileges page; with none, the page stays empty.
    std::optional<QUrl> url;
    bool isBuyCard = false;

    // Nothing reads these.
    bool isHaveRightBtn = false;
    bool notFromHomePage = false;
    bool isLoading = false;               ///< From the first `startLoad` on.
    bool alreadyInsideNativeToJs = false; ///< Since a page began to load with the bridge in place.

    /// Loads `url` in a new web view, which replaces the one before.
    void startLoad();
    WebView* wvShow() const { return m_wvShow; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createWebView();
    void load(const QUrl& address);
    bool shouldStartLoad(const QUrl& address);
    void showErrorPage();
    /// Whether the programme's page has not come, for want of a server or of a network that is back now.
    bool missesProgrammePage() const;
    /// The purchase page hides the bar and closes itself, which a page that has not come cannot do.
    void offerWayOut();
    void webViewDidStartLoad() { alreadyInsideNativeToJs = true; }
    void webViewDidFinishLoad(const QString& documentTitle);
    void webViewDidFinishLoadHaitao() {}

    JSBridgeModel* m_bridge;
    WebView* m_wvShow = nullptr;
    bool m_alreadyErroPage = false; ///< The error page has been asked for and has yet to pass the gate.
    bool m_showsErrorPage = false;
    bool m_hasFailed = false; ///< The last load failed.
};
