/*
 * Reopens finished outputs from memory with libgsf or libzip and reports whether they opened and
 * how many parts could be read. The compound-file check walks the storages with a list of pending
 * ones and reads each stream to its end, watching a warning counter as well as failed reads. The
 * zip check stops at the archive's index. When opening fails, the result carries the reader's
 * message and zero counts are left as they started.
 */
#include "formatos/ole2/conferencia.hpp"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <zip.h>

#include <array>
#include <memory>
#include <vector>

#include "formatos/ole2/gsf.hpp"

namespace tessel::formatos::ole2 {
namespace {

constexpr gsf_off_t PEDACO_LEITURA = 8192;

// A stream read to its end: every read answered and nothing warned meanwhile.
bool ler_ate_o_fim(GsfInput* fluxo, const gsf::ContadorAvisos& contador) {
  // Compared with the count at the end, so warnings from opening or from earlier streams are not
  // blamed on this one.
  const std::uint64_t antes = contador.avisos();
  std::array<guint8, PEDACO_LEITURA> bloco;
  while (gsf_input_remaining(fluxo) > 0) {
    // Never asks for more than remains, because a read that goes past the end fails.
    const gsf_off_t n = std::min(PEDACO_LEITURA, gsf_input_remaining(fluxo));
    if (!gsf_input_read(fluxo, static_cast<std::size_t>(n), bloco.data())) return false;
  }
  return contador.avisos() == antes;
}

struct FecharZip {
  void operator()(zip_t* z) const {
    if (z) zip_discard(z);
  }
};

}  // namespace

Validacao validar_conteiner(Bytes dados) {
  gsf::iniciar();
  gsf::ContadorAvisos contador;
  Validacao v;
  // FALSE leaves the bytes with the caller, so `dados` must outlive the reader.
  gsf::Ref<GsfInput> entrada(
      gsf_input_memory_new(dados.data(), static_cast<gsf_off_t>(dados.size()), FALSE));
  GError* bruto = nullptr;
  gsf::Ref<GsfInfile> raiz(gsf_infile_msole_new(entrada.get(), &bruto));
  gsf::Erro erro(bruto);
  if (!raiz) {
    v.erro = erro && erro->message ? erro->message : "gsf_infile_msole_new failed";
    return v;
  }
  v.abriu = true;
  // Damage the reader only warned about while opening counts as one part it could not read.
  if (contador.avisos() > 0) ++v.arquivos_total;
  // Storages still to walk, each holding a reference of its own; no recursion, however deep.
  std::vector<gsf::Ref<GsfInfile>> pendentes;
  pendentes.push_back(std::move(raiz));
  while (!pendentes.empty()) {
    gsf::Ref<GsfInfile> pasta = std::move(pendentes.back());
    pendentes.pop_back();
    const int n = gsf_infile_num_children(pasta.get());
    for (int i = 0; i < n; ++i) {
      gsf::Ref<GsfInput> filho(gsf_infile_child_by_index(pasta.get(), i));
      if (!filho) {
        ++v.arquivos_total;  // an entry the reader lists but cannot open
        continue;
      }
      // The type test alone is not enough: libgsf gives streams of a compound file the same type
      // as storages and reports -1 children for them. An empty storage reports 0 and is still
      // walked, not counted as a stream.
      if (GSF_IS_INFILE(filho.get()) && gsf_infile_num_children(GSF_INFILE(filho.get())) >= 0) {
        // Hands the child's reference over to the list without adding one.
        pendentes.emplace_back(GSF_INFILE(filho.release()));
        continue;
      }
      ++v.arquivos_total;
      if (ler_ate_o_fim(filho.get(), contador)) ++v.arquivos_ok;
    }
  }
  return v;
}

Validacao validar_pacote(Bytes dados, std::uint64_t partes_esperadas) {
  Validacao v;
  zip_error_t erro;
  zip_error_init(&erro);
  zip_source_t* fonte = zip_source_buffer_create(dados.data(), dados.size(), 0, &erro);
  std::unique_ptr<zip_t, FecharZip> arquivo;
  if (fonte) {
    arquivo.reset(zip_open_from_source(fonte, ZIP_RDONLY, &erro));
    // A failed open does not take the source.
    if (!arquivo) zip_source_free(fonte);
  }
  if (!arquivo) {
    v.erro = zip_error_strerror(&erro);
    zip_error_fini(&erro);
    return v;
  }
  zip_error_fini(&erro);
  v.abriu = true;
  v.arquivos_total = partes_esperadas == 0 ? 1 : partes_esperadas;
  // All or nothing: with 3 parts expected, one entry in the index gives 3 of 3, and an empty index
  // gives 0 of 3.
  v.arquivos_ok = zip_get_num_entries(arquivo.get(), 0) > 0 ? v.arquivos_total : 0;
  return v;
}

}  // namespace tessel::formatos::ole2
