#include "platform/launch/Launch.h"
#include "shell/AppDelegate.h"

int main(int argc, char** argv)
{
    return runApplication(argc, argv, "澜星锦册", [] { return std::make_unique<AppDelegate>(); });
}
