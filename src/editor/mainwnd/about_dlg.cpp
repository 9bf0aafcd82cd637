#include "mainwnd/about_dlg.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

constexpr int release_year = 2026;

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : dialog(100, QStringLiteral("关于"), parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 16, 32, 16);
    row->setSpacing(16);
    // The program's icon beside the lines, when the resources carry it.
    const QPixmap picture = QIcon(QStringLiteral(":/zorvan.png")).pixmap(48, 48);
    if (!picture.isNull()) {
        auto* icon = new QLabel(this);
        icon->setPixmap(picture);
        icon->setAlignment(Qt::AlignTop);
        row->addWidget(icon);
    }

    auto* lines = new QVBoxLayout;
    lines->setSpacing(8);
    // The version comes from the build, so the box never lags behind a release.
    lines->addWidget(new QLabel(QStringLiteral("Zorvan，%1 版").arg(QStringLiteral(ZORVAN_VERSION)), this));
    lines->addWidget(new QLabel(QStringLiteral("%1 年").arg(release_year), this));
    lines->addWidget(new QLabel(QStringLiteral("感谢各位测试者和教程作者"), this));
    lines->addStretch();
    row->addLayout(lines);
    row->setSizeConstraint(QLayout::SetFixedSize);
}
