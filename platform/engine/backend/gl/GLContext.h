// The backend's record of the GL context in use. Each new context has a new generation, so that GL objects
// made on an older, lost context are known to be gone. Backend use only.
#pragma once

namespace engine::gl {

/// 0 while there is no context.
unsigned contextGeneration();
/// Called by the renderer once a context is ready; returns the new generation.
unsigned startContextGeneration();
/// Called as the context goes away for good: GL objects are not deleted from then on.
void stopContext();

}  // namespace engine::gl
