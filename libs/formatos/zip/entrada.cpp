#include "formatos/zip/entrada.hpp"

#include "formatos/zip/estrutura.hpp"
#include "formatos/zip/reparo.hpp"
#include "formatos/zip/resumo.hpp"

namespace tessel::formatos::zip {

Diagnostico diagnosticar_zip(Bytes bytes, std::string_view extensao, Diario& diario) {
  return resumo_zip(motor_zip(bytes, diario, extensao));
}

std::expected<ResultadoPasso, ErroPasso> passo_zip(const std::filesystem::path& original,
                                                   const std::filesystem::path& pasta,
                                                   Diario& diario) {
  auto r = reparar_zip(original, pasta, diario);
  if (!r) return std::unexpected(std::move(r.error()));
  return ResultadoPasso{std::move(r->saida), resumo_zip(std::move(r->diagnostico)),
                        std::move(r->validacao)};
}

}  // namespace tessel::formatos::zip
