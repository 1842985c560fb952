#include "project.h"
#include "start_window.h"

int main(int argc, char* argv[])
{
    forms::App app(argc, argv, kvironProject);
    Form1.Show();
    return app.run();
}
