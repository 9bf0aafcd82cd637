#pragma once

class CZorvanDlg;

// 事件 ▸ 对话: the event list of the open image.
void open_events(CZorvanDlg& window);
