#include "pages/Programme.h"

#include "core/Sandbox.h"

namespace {

QString textOr(const QJsonValue& value, const QString& fallback)
{
    return value.toString().isEmpty() ? fallback : value.toString();
}

// At a launch the page is asked for while the sign-in by token is still on its way, so a visitor gets it too.
Response privileges(const std::optional<Member>& member)
{
    const QJsonObject record = member ? member->record : QJsonObject();
    return Response::webPage("privilege.html", {{"name", textOr(record["nickname"], "尊敬的会员")},
                                                {"membership", textOr(record["membership"], "锦册会员")},
                                                {"cardNum", textOr(record["cardNum"], "•••• ••••")}});
}

} // namespace

void addProgrammePages(Sandbox& sandbox)
{
    sandbox.web().route("/1.0/build/programme.css",
                        [](const Request&) { return Response::webPage("programme.css"); });
    sandbox.page("/1.0/build/privilege.html",
                 [&sandbox](const Request& request) { return privileges(sandbox.memberOf(request)); });
    for (const QString name : {"intro.html", "tmservice.html", "issues.html"})
        sandbox.page("/1.0/build/" + name, [name](const Request&) { return Response::webPage(name); });
}
