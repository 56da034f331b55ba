#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label("Zelvane 3D Maker");
    label.show();
    return app.exec();
}
