#include "app/DisplayCheck.h"
#include "app/MainWindow.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (const std::string message = MissingDisplayMessage(); !message.empty()) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return 1;
    }
    QApplication application(argc, argv);
    MainWindow window;
    window.show();
    return application.exec();
}
