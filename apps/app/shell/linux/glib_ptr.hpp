// Owning handles for the GLib, GObject and WebKit values the backend keeps.
#pragma once

#include <glib-object.h>

#include <memory>

namespace tessel::app::nativo {

template <auto Libertar>
struct Libertador {
  template <typename T>
  void operator()(T* p) const {
    if (p != nullptr) Libertar(p);
  }
};

template <typename T>
using GObj = std::unique_ptr<T, Libertador<g_object_unref>>;
using GErro = std::unique_ptr<GError, Libertador<g_error_free>>;
using GTexto = std::unique_ptr<char, Libertador<g_free>>;
using GVariante = std::unique_ptr<GVariant, Libertador<g_variant_unref>>;
using GVetorTexto = std::unique_ptr<char*, Libertador<g_strfreev>>;
using GBytesPtr = std::unique_ptr<GBytes, Libertador<g_bytes_unref>>;

}  // namespace tessel::app::nativo
