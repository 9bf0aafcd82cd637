#include <QApplication>

#include "app/zorvan_app.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CZorvanApp zorvan;
    return zorvan.InitInstance();
}
