#include "formatos/ole2/montagem.hpp"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "formatos/ole2/gsf.hpp"
#include "formatos/ole2/texto.hpp"

namespace tessel::formatos::ole2 {
namespace {

constexpr std::size_t PEDACO_ESCRITA = 1 << 20;

// The in-memory tree handed to the writer in one pass at the end.
struct No {
  std::string nome;  // as read
  bool armazem = true;
  std::array<std::uint8_t, 16> clsid{};
  const std::vector<std::uint8_t>* dados = nullptr;
  std::vector<std::size_t> filhos;
  std::map<std::string, std::size_t> armazens;  // storage children by the name read
};

class Arvore {
 public:
  Arvore() { nos_.emplace_back(); }

  const No& no(std::size_t i) const { return nos_[i]; }
  void definir_clsid(std::size_t i, const std::array<std::uint8_t, 16>& clsid) {
    nos_[i].clsid = clsid;
  }

  // The storage at `caminho`, made with its missing ancestors. Storages are found by the
  // names read, so a child path through a storage reaches it.
  std::size_t armazem(const std::vector<std::string>& caminho, std::size_t niveis) {
    std::size_t atual = 0;
    for (std::size_t i = 0; i < niveis; ++i) {
      auto achado = nos_[atual].armazens.find(caminho[i]);
      if (achado != nos_[atual].armazens.end()) {
        atual = achado->second;
        continue;
      }
      const std::size_t novo = adicionar(atual, caminho[i], true);
      nos_[atual].armazens.emplace(caminho[i], novo);
      atual = novo;
    }
    return atual;
  }

  // A stream never replaces another: each is a child of its own.
  void fluxo(const FluxoOle2& f) {
    const std::size_t pai = armazem(f.caminho, f.caminho.size() - 1);
    const std::size_t novo = adicionar(pai, f.caminho.back(), false);
    nos_[novo].dados = &f.dados;
  }

 private:
  std::size_t adicionar(std::size_t pai, const std::string& nome, bool armazem) {
    nos_.emplace_back();
    nos_.back().nome = nome;
    nos_.back().armazem = armazem;
    nos_[pai].filhos.push_back(nos_.size() - 1);
    return nos_.size() - 1;
  }

  std::vector<No> nos_;
};

// The format compares names by their upper-case form.
std::u32string chave(const std::u32string& pontos) {
  std::u32string k;
  for (char32_t c : pontos) k.push_back(static_cast<char32_t>(u_toupper(static_cast<UChar32>(c))));
  return k;
}

// The first code points of `pontos` that fit in `max` UTF-16 units.
std::u32string cortar_unidades(const std::u32string& pontos, int max) {
  std::u32string saida;
  int n = 0;
  for (char32_t c : pontos) {
    if (n + unidades_utf16(c) > max) break;
    n += unidades_utf16(c);
    saida.push_back(c);
  }
  return saida;
}

std::string para_utf8(const std::u32string& pontos) {
  std::string s;
  for (char32_t c : pontos) anexar_utf8(s, c);
  return s;
}

struct HashU32 {
  std::size_t operator()(const std::u32string& s) const { return std::hash<std::u32string>{}(s); }
};

// Only one stream is open at a time: a second open stream would take short data silently.
std::optional<std::string> escrever(GsfOutput* saida, const std::vector<std::uint8_t>& dados,
                                    const std::string& nome) {
  for (std::size_t pos = 0; pos < dados.size(); pos += PEDACO_ESCRITA) {
    const std::size_t n = std::min(PEDACO_ESCRITA, dados.size() - pos);
    if (!gsf_output_write(saida, n, dados.data() + pos))
      return gsf::texto_erro(saida, "gsf_output_write failed: ") + nome;
  }
  return std::nullopt;
}

// One open storage of the walk: its children's names and the next child to write.
struct Aberto {
  GsfOutfile* saida;
  gsf::Ref<GsfOutput> dono;  // empty for the root, which the caller owns
  std::size_t no;
  std::vector<std::string> nomes;
  std::size_t proximo = 0;
};

Aberto abrir_armazem(const Arvore& arvore, std::size_t indice, GsfOutfile* saida,
                     gsf::Ref<GsfOutput> dono) {
  std::vector<std::string> limpos;
  for (std::size_t f : arvore.no(indice).filhos) limpos.push_back(limpar_nome(arvore.no(f).nome));
  return Aberto{saida, std::move(dono), indice, nomes_unicos(limpos)};
}

// Writes the tree depth first with a stack of its own, however deep the directory nested.
std::optional<std::string> emitir(GsfOutfile* raiz, const Arvore& arvore) {
  std::vector<Aberto> pilha;
  pilha.push_back(abrir_armazem(arvore, 0, raiz, nullptr));
  while (!pilha.empty()) {
    Aberto& atual = pilha.back();
    const No& no = arvore.no(atual.no);
    if (atual.proximo == no.filhos.size()) {
      if (atual.dono && !gsf_output_close(atual.dono.get())) {
        return gsf::texto_erro(atual.dono.get(), "gsf_output_close failed: ") +
               arvore.no(atual.no).nome;
      }
      pilha.pop_back();
      continue;
    }
    const std::size_t i = atual.proximo++;
    const std::size_t indice = no.filhos[i];
    const No& filho = arvore.no(indice);
    const std::string nome = atual.nomes[i];
    gsf::Ref<GsfOutput> saida(
        gsf_outfile_new_child(atual.saida, nome.c_str(), filho.armazem ? TRUE : FALSE));
    if (!saida) return "gsf_outfile_new_child failed: " + nome;
    if (filho.armazem) {
      gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(saida.get()), filho.clsid.data());
      GsfOutfile* pasta = GSF_OUTFILE(saida.get());
      pilha.push_back(abrir_armazem(arvore, indice, pasta, std::move(saida)));
      continue;
    }
    if (auto erro = escrever(saida.get(), *filho.dados, nome)) return erro;
    if (!gsf_output_close(saida.get()))
      return gsf::texto_erro(saida.get(), "gsf_output_close failed: ") + nome;
  }
  return std::nullopt;
}

}  // namespace

std::string limpar_nome(std::string_view nome) {
  std::u32string pontos;
  for (char32_t c : utf8_para_pontos(nome))
    if (c != U'\0' && c != U'!' && c != U'/' && c != U':' && c != U'\\') pontos.push_back(c);
  pontos = cortar_unidades(pontos, MAX_UNIDADES_NOME);
  return pontos.empty() ? "_" : para_utf8(pontos);
}

std::vector<std::string> nomes_unicos(const std::vector<std::string>& limpos) {
  std::vector<std::string> nomes;
  std::unordered_set<std::u32string, HashU32> usados;
  // The next suffix number to try for each name: a counter, not a retry from 2 each time.
  std::unordered_map<std::u32string, std::uint64_t, HashU32> proximo;
  for (const std::string& limpo : limpos) {
    const std::u32string pontos = utf8_para_pontos(limpo);
    const std::u32string k = chave(pontos);
    if (usados.insert(k).second) {
      nomes.push_back(limpo);
      continue;
    }
    std::uint64_t& n = proximo.try_emplace(k, 2).first->second;
    while (true) {
      const std::string sufixo = "_" + std::to_string(n++);
      std::u32string candidato =
          cortar_unidades(pontos, MAX_UNIDADES_NOME - static_cast<int>(sufixo.size()));
      for (char c : sufixo) candidato.push_back(static_cast<char32_t>(c));
      if (usados.insert(chave(candidato)).second) {
        nomes.push_back(para_utf8(candidato));
        break;
      }
    }
  }
  return nomes;
}

std::expected<std::vector<std::uint8_t>, std::string> montar_conteiner(const LeituraOle2& leitura) {
  Arvore arvore;
  for (const ArmazemOle2& a : leitura.armazens) {
    if (!a.caminho.empty())
      arvore.definir_clsid(arvore.armazem(a.caminho, a.caminho.size()), a.clsid);
  }
  for (const FluxoOle2& f : leitura.fluxos)
    if (f.estado != EstadoParte::Perdido && !f.caminho.empty()) arvore.fluxo(f);

  gsf::iniciar();
  gsf::Ref<GsfOutput> destino(gsf_output_memory_new());
  const guint setor = leitura.versao == 4 ? 4096 : 512;
  gsf::Ref<GsfOutfile> raiz(gsf_outfile_msole_new_full(destino.get(), setor, 64));
  if (!raiz) return std::unexpected(std::string("gsf_outfile_msole_new_full failed"));
  gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(raiz.get()), leitura.clsid_raiz.data());
  if (auto erro = emitir(raiz.get(), arvore)) {
    gsf_output_close(GSF_OUTPUT(raiz.get()));
    return std::unexpected(std::move(*erro));
  }
  // Closing the root writes the tables and closes the memory output under it.
  if (!gsf_output_close(GSF_OUTPUT(raiz.get())))
    return std::unexpected(gsf::texto_erro(GSF_OUTPUT(raiz.get()), "gsf_output_close failed"));
  const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(destino.get()));
  const auto tamanho = static_cast<std::size_t>(gsf_output_size(destino.get()));
  if (!bytes) return std::vector<std::uint8_t>{};
  return std::vector<std::uint8_t>(bytes, bytes + tamanho);
}

}  // namespace tessel::formatos::ole2
