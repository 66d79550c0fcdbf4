#include "member/binding/BindFailViewController.h"

namespace {

constexpr QColor textColor(204, 204, 204);
constexpr int logoTop = 64;
constexpr int titleTop = 292;
constexpr int hintTop = 338;
constexpr QSize hintSize(300, 30);
constexpr int buttonTop = 448;

} // namespace

void BindFailViewController::viewDidLoad()
{
    addLogo(logoTop);
    addHeadline("icon_fail", "绑定失败", textColor, titleTop);
    addLine("请重新核对输入正确信息", textColor, centred(hintTop, hintSize));
    addButton("立即修改", buttonTop);
}
