#include "Features.h"

#include "account/Profile.h"
#include "account/SignIn.h"
#include "account/System.h"
#include "feedback/Feedback.h"
#include "objects/Objects.h"
#include "pages/Programme.h"

void addFeatures(Sandbox& sandbox)
{
    addSystem(sandbox);
    addSignIn(sandbox);
    addProfile(sandbox);
    addFeedback(sandbox);
    addObjects(sandbox);
    addProgrammePages(sandbox);
}
