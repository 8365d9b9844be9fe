#include "shell/ui/Application.h"
#include "render/InstallRenderers.h"
#include "report/Renderers.h"

int main(int argc, char** argv) {
    // The report and the renderers know nothing of each other; the program joins them here.
    qv::installRenderers(qv::renderers());
    return qv::runApplication(argc, argv);
}
