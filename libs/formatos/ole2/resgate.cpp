#include "formatos/ole2/resgate.hpp"

#include <utility>

#include "nucleo/idioma.hpp"

namespace tessel::formatos::ole2 {

ResultadoOle2 resgatar_ole2(Bytes dados, Diagnostico diagnostico, Diario& diario) {
  diagnostico.bytes_esperados = dados.size();
  concluir(diagnostico, diario, Veredito::Irrecuperavel, nucleo::traduzir("ole2-concl-nada-texto"));
  return ResultadoOle2{std::move(diagnostico), SaidaNada{}};
}

}  // namespace tessel::formatos::ole2
