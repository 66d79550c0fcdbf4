#include "shell/StorageWarning.h"

#include "platform/core/Files.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/Alert.h"

namespace {

/// Writes go on failing, one every few seconds while a received message waits.
constexpr auto silence = 5min;

} // namespace

StorageWarning::StorageWarning()
{
    NotificationCenter::observe(Files::writeFailed, this, &StorageWarning::warn);
}

void StorageWarning::warn()
{
    if (m_alert || m_silence.isActive())
        return;
    m_alert = Alert::show("无法保存数据", "存储空间可能已满，暂时无法收发消息。腾出空间后会自动补收。",
                          {"知道了"}, {this, [this] {
                                           m_silence.startOnce(silence, {this, [] {}});
                                       }});
}
