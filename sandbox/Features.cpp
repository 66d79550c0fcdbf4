#include "Features.h"

#include "account/SignIn.h"
#include "account/System.h"
#include "objects/Objects.h"

void addFeatures(Sandbox& sandbox)
{
    addSystem(sandbox);
    addSignIn(sandbox);
    addObjects(sandbox);
}
