#include <QApplication>

#include "app/zorvan_app.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The resources live in a static library; nothing would pull them in.
    Q_INIT_RESOURCE(zorvan);
    CZorvanApp zorvan;
    return zorvan.InitInstance();
}
