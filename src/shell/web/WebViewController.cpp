#include "shell/web/WebViewController.h"

#include "foundation/api/TopModel.h"
#include "foundation/api/ZQConfig.h"
#include "foundation/util/HelpCommon.h"
#include "foundation/widgets/UIColorZQ.h"
#include "platform/core/Files.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Settings.h"
#include "platform/net/Reachability.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/StatusOverlay.h"
#include "platform/web/WebView.h"
#include "shell/web/JSBridgeModel.h"

namespace {

constexpr auto formContentType = "application/x-www-form-urlencoded; charset=utf-8";

QByteArray escaped(const QString& text)
{
    constexpr std::string_view special = "`#%^{}\"[]|\\<> +&";
    QByteArray result;
    for (const char byte : text.toUtf8()) {
        if (special.find(byte) == std::string_view::npos)
            result += byte;
        else
            result += '%' + QByteArray(1, byte).toHex().toUpper();
    }
    return result;
}

QByteArray signedBody()
{
    const ApiParameters parameters = TopModel::unverisalProcess({});
    QByteArray body;
    for (const auto& [key, value] : parameters.asKeyValueRange())
        body += escaped(key) + '=' + escaped(value) + '&';
    return body;
}

} // namespace

WebViewController::WebViewController(std::optional<QUrl> address)
    : url(std::move(address))
    , m_bridge(new JSBridgeModel(this))
{
}

QUrl WebViewController::programmePage(const QString& name)
{
    return ZQConfig::baseURL() + apiVersionPath + "/build/" + name;
}

std::optional<QUrl> WebViewController::addressFrom(const QString& text)
{
    const QUrl address(text);
    return address.isValid() || text.isEmpty() ? std::optional(address) : std::nullopt;
}

QStringList WebViewController::programmeOrigins()
{
    QStringList origins{webOrigin(ZQConfig::baseURL())};
    for (const QString& trusted : std::as_const(Settings::current().trustedWebOrigins))
        origins.append(webOrigin(trusted));
    origins.removeAll(QString());
    return origins;
}

void WebViewController::viewDidLoad()
{
    if (url && url->isEmpty())
        url = programmePage("privilege.html");
    setBackgroundColor(UIColorZQ::BackGroundColor());
    startLoad();
    // A start in an outage shows the tabs before a server has answered; their pages come with the sign-in.
    NotificationCenter::observe(NotificationSignedIn, this, [this] {
        if (missesProgrammePage())
            startLoad();
    });
}

bool WebViewController::missesProgrammePage() const
{
    const bool missing = m_hasFailed || (m_showsErrorPage && Reachability::shared().isReachable());
    return missing && url && programmeOrigins().contains(webOrigin(*url));
}

void WebViewController::resizeEvent(QResizeEvent*)
{
    if (m_wvShow)
        m_wvShow->resize(size());
}

void WebViewController::startLoad()
{
    createWebView();
    isLoading = true;
    if (url && !webOrigin(*url).isEmpty())
        load(*url);
}

void WebViewController::createWebView()
{
    if (m_wvShow) {
        m_wvShow->disconnect(this);
        m_wvShow->setGate([](const QUrl&) { return false; });
        m_wvShow->hide();
        m_wvShow->deleteLater();
    }
    m_alreadyErroPage = m_showsErrorPage = m_hasFailed = false;
    m_wvShow = new WebView(this);
    m_wvShow->setGeometry(rect());
    m_wvShow->setBackgroundColor(UIColorZQ::ColorNav());
    m_wvShow->setGate([this](const QUrl& address) { return shouldStartLoad(address); });
    m_wvShow->offerRetry({this, &WebViewController::startLoad});
    connect(m_wvShow, &WebView::loadStarted, this, &WebViewController::webViewDidStartLoad);
    connect(m_wvShow, &WebView::loadFinished, this, &WebViewController::webViewDidFinishLoad);
    connect(m_wvShow, &WebView::scriptException, this,
            [](const QString& text) { printLog("exception @" + text); });
    connect(m_wvShow, &WebView::loadFailed, this, [this] {
        m_hasFailed = true;
        offerWayOut();
    });
    m_bridge->bind(*m_wvShow);
    m_wvShow->show();
}

void WebViewController::load(const QUrl& address)
{
    if (programmeOrigins().contains(webOrigin(address)))
        m_wvShow->post(address, signedBody(), formContentType);
    else
        m_wvShow->load(address);
}

bool WebViewController::shouldStartLoad(const QUrl& address)
{
    if (std::exchange(m_alreadyErroPage, false) && address.scheme() == "about")
        return true;
    if (!Reachability::shared().isReachable()) {
        showErrorPage();
        return false;
    }
    // The error page's link is a plain one, which the programme's pages would refuse.
    if (std::exchange(m_showsErrorPage, false)) {
        load(address);
        return false;
    }
    return true;
}

void WebViewController::showErrorPage()
{
    offerWayOut();
    const QString address = url.value_or(QUrl()).toString(QUrl::FullyEncoded);
    QString page = Files::read(Files::bundled("error.html")).value_or(QByteArray());
    m_alreadyErroPage = m_showsErrorPage = true;
    m_wvShow->loadHtml(page.replace("{{address}}", address.toHtmlEscaped()));
}

void WebViewController::offerWayOut()
{
    if (auto* navigation = navigationController(); navigation && isBuyCard)
        navigation->setNavigationBarHidden(false);
}

void WebViewController::webViewDidFinishLoad(const QString& documentTitle)
{
    m_hasFailed = false;
    if (!documentTitle.isEmpty())
        setTitle(documentTitle);
    StatusOverlay::dismiss();
}
