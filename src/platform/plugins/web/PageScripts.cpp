#include "platform/plugins/web/PageScripts.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

constexpr auto scriptObjectSource = R"js(
(([name, functions, origins, prefix]) => {
    if (!origins.includes(self.origin))
        return;
    const ask = window.prompt.bind(window);
    const call = f => argument => ask(prefix + f, typeof argument === 'string' ? argument : '') ?? undefined;
    window[name] = Object.fromEntries(functions.map(f => [f, call(f)]));
})(%1);
)js";

constexpr auto dragScrollingSource = R"js(
(() => {
    const slop = 6, decayPerMs = 0.997, restSpeed = 0.02, pauseMs = 80;
    let drag = null, glide = 0, swallowsClick = false;

    const isEditable = node => node.isContentEditable || node.closest?.('input, textarea, select');
    const on = (type, handler) => window.addEventListener(type, handler, true);

    function scrollerOf(node, axis) {
        for (; node instanceof Element && node !== document.body; node = node.parentElement) {
            const style = getComputedStyle(node);
            const room = axis === 'top' ? node.scrollHeight - node.clientHeight : node.scrollWidth - node.clientWidth;
            if (room > 0 && /auto|scroll/.test(axis === 'top' ? style.overflowY : style.overflowX))
                return node;
        }
        return window;
    }

    function glideOn({scroller, axis, speed}) {
        let before = performance.now();
        const step = () => {
            const now = performance.now();
            scroller.scrollBy({[axis]: speed * (now - before), behavior: 'instant'});
            speed *= decayPerMs ** (now - before);
            before = now;
            glide = Math.abs(speed) > restSpeed ? requestAnimationFrame(step) : 0;
        };
        glide = requestAnimationFrame(step);
    }

    on('mousedown', event => {
        cancelAnimationFrame(glide);
        swallowsClick = false;
        drag = event.button === 0 && !isEditable(event.target) ? {last: event, target: event.target, speed: 0} : null;
    });
    on('mousemove', event => {
        if (!drag || !(event.buttons & 1))
            return;
        const moved = {left: drag.last.clientX - event.clientX, top: drag.last.clientY - event.clientY};
        if (!drag.axis) {
            if (Math.hypot(moved.left, moved.top) < slop)
                return;
            drag.axis = Math.abs(moved.left) > Math.abs(moved.top) ? 'left' : 'top';
            drag.scroller = scrollerOf(drag.target, drag.axis);
        }
        drag.scroller.scrollBy({[drag.axis]: moved[drag.axis], behavior: 'instant'});
        drag.speed = (drag.speed + moved[drag.axis] / Math.max(8, event.timeStamp - drag.last.timeStamp)) / 2;
        drag.last = event;
    });
    on('mouseup', event => {
        swallowsClick = Boolean(drag?.axis);
        if (swallowsClick && event.timeStamp - drag.last.timeStamp < pauseMs)
            glideOn(drag);
        drag = null;
    });
    on('click', event => {
        if (!swallowsClick)
            return;
        swallowsClick = false;
        event.preventDefault();
        event.stopImmediatePropagation();
    });
    on('wheel', () => cancelAnimationFrame(glide));
    on('selectstart', event => drag && event.preventDefault());
    on('dragstart', event => event.preventDefault());
})();
)js";

QWebEngineScript earlyScript(const QString& source, QWebEngineScript::ScriptWorldId world)
{
    QWebEngineScript script;
    script.setSourceCode(source);
    script.setWorldId(world);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(true);
    return script;
}

} // namespace

QWebEngineScript PageScripts::scriptObject(const ScriptObject& object)
{
    const QJsonArray arguments{object.name, QJsonArray::fromStringList(object.functions),
                               QJsonArray::fromStringList(object.origins), callPrefix};
    const auto json = QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact));
    return earlyScript(QString(scriptObjectSource).arg(json), QWebEngineScript::MainWorld);
}

QWebEngineScript PageScripts::dragScrolling()
{
    return earlyScript(dragScrollingSource, QWebEngineScript::ApplicationWorld);
}
