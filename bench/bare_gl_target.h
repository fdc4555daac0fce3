#pragma once
// The colour and depth target the bare GL loops draw into before they copy the picture onto the window.
#include <epoxy/gl.h>

/// A framebuffer with an RGBA8 colour texture and a 24-bit depth buffer.
struct BareGlTarget {
  unsigned fbo = 0, color = 0, depth = 0;
  int width = 0, height = 0;

  BareGlTarget() = default;
  BareGlTarget(const BareGlTarget&) = delete;
  BareGlTarget& operator=(const BareGlTarget&) = delete;
  ~BareGlTarget() { release(); }

  /// Makes the target this size, unless it is already.
  void fit(int w, int h) {
    if (fbo && w == width && h == height) return;
    release();
    width = w;
    height = h;
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  }
  /// Copies the picture onto the window's framebuffer, stretched to its size.
  void copy_to_window(int window_width, int window_height) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, window_width, window_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }

 private:
  void release() {
    glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &color);
    glDeleteRenderbuffers(1, &depth);
    fbo = color = depth = 0;
  }
};
