#include "member/feedback/ZQRevertViewController.h"

#include "platform/ui/TextView.h"

void ZQRevertViewController::createRevertView()
{
    setTitle("回复评论");
    setUp(new TextView(this), "请评论");
}

void ZQRevertViewController::buttonAction()
{
    submit(KAPIServiceExtension::replyToFeedback, {{"id", QString::number(value)}}, "回复失败");
}
