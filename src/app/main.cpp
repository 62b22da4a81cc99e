/** @file main.cpp The program's entry: start-up, the event loop, shut-down. */
#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return 0;
}
