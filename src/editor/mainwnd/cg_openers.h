#pragma once

class CZorvanDlg;

// 其他 ▸ CG动画: the CG pictures, read afresh from the image.
void open_cg_cartoon(CZorvanDlg& window);
