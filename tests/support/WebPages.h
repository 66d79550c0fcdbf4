#pragma once

#include <QColor>
#include <QPoint>
#include <QVariant>

class ScriptedServer;
class WebView;

void servePage(ScriptedServer& server, const QString& path, const QString& html);
/// By a 307, the redirect that keeps the method and the body.
void redirect(ScriptedServer& server, const QString& path, const QString& target);
/// Kills the engine's renderers among this process's descendants, and counts them.
int killRenderers();

/// The web view that the member sees: of those on screen, the latest. Waits for one; none fails the test.
WebView* visibleWebView();

/// Runs a script in the page and waits for its value.
QVariant evaluateInPage(WebView* view, const QString& script);
QString pageText(WebView* view);
/// Waits until the script's value is true.
[[nodiscard]] bool waitInPage(WebView* view, const QString& condition);
[[nodiscard]] bool waitForPageText(WebView* view, const QString& text);
/// Until then the engine drops input.
[[nodiscard]] bool waitUntilDrawn(WebView* view);
/// Waits until the window shows the page as it now is, and more of it than its background, as a screenshot
/// needs.
[[nodiscard]] bool waitUntilPainted(WebView* view);

/// Waits until the view shows nothing but that colour.
[[nodiscard]] bool waitUntilFilledWith(WebView* view, const QColor& colour);

/// Waits for the element, scrolls it into view and clicks it with the mouse.
void clickElement(WebView* view, const QString& selector);
void typeIntoElement(WebView* view, const QString& selector, const QString& text);
/// Drags the mouse between two points of the view.
void dragInPage(WebView* view, QPoint from, QPoint to);
