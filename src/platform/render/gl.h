#pragma once
// The OpenGL header of the renderer. The desktop build takes libepoxy's, which
// loads desktop GL or GLES entry points at run time. A phone links GLES 3.0
// directly, and the build compiles the renderer once more against that header
// alone (NOCTARA_GLES3_HEADER), so a call or constant beyond ES 3.0 stops the
// build here instead of on a phone.
#ifdef NOCTARA_GLES3_HEADER
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
