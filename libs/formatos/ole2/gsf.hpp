// What the legacy Office engine needs of libgsf, held safely: one reference per GObject, the
// library set up once, and its warnings counted on the thread that reads.
//
// libgsf tells of some damage only through g_log warnings in its own domains (a FAT sector
// gone makes children vanish or reads stop short without an error): the reader here counts
// those as failures.
#pragma once

#include <gsf/gsf.h>

#include <cstdint>
#include <memory>
#include <string>

namespace tessel::formatos::ole2::gsf {

struct LiberarObjeto {
  void operator()(void* objeto) const {
    if (objeto) g_object_unref(objeto);
  }
};
template <typename T>
using Ref = std::unique_ptr<T, LiberarObjeto>;

struct LiberarErro {
  void operator()(GError* erro) const {
    if (erro) g_error_free(erro);
  }
};
using Erro = std::unique_ptr<GError, LiberarErro>;

// Sets the library up (once per process) with the warning counter in place.
void iniciar();

// Counts libgsf's warnings and criticals logged on this thread while it lives.
class ContadorAvisos {
 public:
  ContadorAvisos();
  ~ContadorAvisos();
  ContadorAvisos(const ContadorAvisos&) = delete;
  ContadorAvisos& operator=(const ContadorAvisos&) = delete;

  std::uint64_t avisos() const;

 private:
  std::uint64_t* anterior_;
  std::uint64_t contagem_ = 0;
};

// The text of an output's error, or `padrao` when it has none.
std::string texto_erro(GsfOutput* saida, const char* padrao);

}  // namespace tessel::formatos::ole2::gsf
