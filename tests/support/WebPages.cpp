#include "support/WebPages.h"

#include "platform/core/Files.h"
#include "platform/web/WebView.h"
#include "support/ScriptedServer.h"
#include "support/Ui.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <QDir>

#include <csignal>
#include <utility>

namespace {

constexpr int patienceMs = 90'000; // The engine starts slowly under the sanitizers.
constexpr int answerMs = 5'000;    // A navigation may swallow a script, which is then run again.
constexpr int pollMs = 20;
constexpr int dragSteps = 10;

std::optional<QVariant> ask(const QPointer<WebView>& view, const QString& script, int limitMs)
{
    QObject receiver;
    std::optional<QVariant> result;
    if (view)
        view->evaluate(script, {&receiver, [&](const QVariant& value) { result = value; }});
    const QDeadlineTimer deadline(limitMs);
    std::ignore = Ui::waitUntil([&] { return result || !view || deadline.hasExpired(); });
    return result;
}

QString literal(const QString& text)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)) + "[0]";
}

/// The engine's widget that takes the input.
QWidget* surfaceOf(WebView* view)
{
    for (const auto* child : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->focusProxy())
            return child->focusProxy();
    }
    return view;
}

void sendMouse(WebView* view, QEvent::Type type, QPoint point)
{
    const auto button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const auto held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, view->mapToGlobal(point), button, held, Qt::NoModifier);
    QApplication::sendEvent(surfaceOf(view), &event);
}

int killRenderersUnder(const QString& parent)
{
    int killed = 0;
    for (const QString& process : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        const auto read = [&](const char* name) {
            return Files::read("/proc/" + process + name).value_or("");
        };
        if (!read("/status").contains("\nPPid:\t" + parent.toUtf8() + '\n'))
            continue;
        if (read("/cmdline").contains("--type=renderer") && kill(process.toInt(), SIGKILL) == 0)
            ++killed;
        killed += killRenderersUnder(process);
    }
    return killed;
}

} // namespace

void servePage(ScriptedServer& server, const QString& path, const QString& html)
{
    server.on(path, [html](const Exchange& request) {
        request.respond(html.toUtf8(), 200, "text/html; charset=utf-8");
    });
}

void redirect(ScriptedServer& server, const QString& path, const QString& target)
{
    server.on(path, [target](const Exchange& request) {
        request.respondRaw("HTTP/1.1 307 Moved\r\nContent-Length: 0\r\nConnection: close\r\nLocation: "
                           + target.toUtf8() + "\r\n\r\n");
    });
}

int killRenderers()
{
    return killRenderersUnder(QString::number(QCoreApplication::applicationPid()));
}

WebView* visibleWebView()
{
    WebView* found = nullptr;
    const auto search = [&] {
        for (const auto* window : QApplication::topLevelWidgets()) {
            for (auto* view : window->findChildren<WebView*>())
                found = view->isVisible() ? view : found;
        }
        return found != nullptr;
    };
    EXPECT_TRUE(Ui::waitUntil(search)) << "No web view is on screen.";
    return found;
}

QVariant evaluateInPage(WebView* view, const QString& script)
{
    const auto result = ask(view, script, patienceMs);
    EXPECT_TRUE(result) << script.toStdString();
    return result.value_or(QVariant());
}

QString pageText(WebView* view)
{
    return evaluateInPage(view, "document.body?.innerText").toString();
}

bool waitInPage(WebView* view, const QString& condition)
{
    const QPointer<WebView> alive(view);
    for (const QDeadlineTimer deadline(patienceMs); alive && !deadline.hasExpired();) {
        if (ask(alive, condition, answerMs).value_or(false).toBool())
            return true;
        std::ignore = Ui::waitUntil([pause = QDeadlineTimer(pollMs)] { return pause.hasExpired(); });
    }
    return false;
}

bool waitForPageText(WebView* view, const QString& text)
{
    return waitInPage(view, QString("document.body?.innerText.includes(%1)").arg(literal(text)));
}

bool waitUntilDrawn(WebView* view)
{
    return waitInPage(view, R"(
        window.testFrames ??= (function count() { requestAnimationFrame(() => ++testFrames < 3 && count()); })() ?? 0;
        document.readyState === 'complete' && testFrames >= 3)");
}

bool waitUntilPainted(WebView* view)
{
    // What the renderer has drawn reaches the window a little later, so the picture must also hold still.
    const auto isSettled = [view, before = QImage()]() mutable {
        const QImage shown = view->grab().toImage();
        QImage blank = shown;
        blank.fill(shown.pixelColor(0, 0));
        return shown != blank && std::exchange(before, shown) == shown;
    };
    return waitUntilDrawn(view) && waitInPage(view, R"(
        if (!window.testRedraw) {
            testRedraw = {frames: 0};
            (function count() { requestAnimationFrame(() => ++testRedraw.frames < 3 && count()); })();
        }
        testRedraw.frames >= 3 && !(testRedraw = null))")
           && Ui::waitUntil(isSettled);
}

bool waitUntilFilledWith(WebView* view, const QColor& colour)
{
    return Ui::waitUntil([view, colour] {
        const QImage shown = view->grab().toImage();
        QImage filled = shown;
        filled.fill(colour);
        return shown == filled;
    });
}

void clickElement(WebView* view, const QString& selector)
{
    const QString element = QString("document.querySelector(%1)").arg(literal(selector));
    ASSERT_TRUE(waitInPage(view, element + " !== null") && waitUntilDrawn(view)) << selector.toStdString();
    const auto centre = evaluateInPage(view, QString(R"((element => {
        element.scrollIntoView({block: 'nearest', behavior: 'instant'});
        const box = element.getBoundingClientRect();
        return [box.x + box.width / 2, box.y + box.height / 2];
    })(%1))")
                                                 .arg(element))
                            .toList();
    ASSERT_EQ(centre.size(), 2) << selector.toStdString();
    const QPoint point(centre[0].toInt(), centre[1].toInt());
    sendMouse(view, QEvent::MouseButtonPress, point);
    sendMouse(view, QEvent::MouseButtonRelease, point);
}

void typeIntoElement(WebView* view, const QString& selector, const QString& text)
{
    clickElement(view, selector);
    ASSERT_TRUE(waitInPage(view, QString("document.activeElement.matches(%1)").arg(literal(selector))));
    evaluateInPage(view, QString("document.execCommand('insertText', false, %1)").arg(literal(text)));
}

void dragInPage(WebView* view, QPoint from, QPoint to)
{
    ASSERT_TRUE(waitUntilDrawn(view));
    sendMouse(view, QEvent::MouseButtonPress, from);
    for (int step = 1; step <= dragSteps; ++step)
        sendMouse(view, QEvent::MouseMove, from + (to - from) * step / dragSteps);
    sendMouse(view, QEvent::MouseButtonRelease, to);
}
