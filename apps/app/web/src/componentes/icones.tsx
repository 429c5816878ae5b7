// Icons: round-capped 2 px lines in the current text colour. `espelhar` marks the ones that turn
// around in right-to-left languages (arrows and list chevrons).
import type { LucideIcon } from "lucide-preact";
import { memo } from "preact/compat";

export {
  ArrowLeft,
  ArrowRight,
  ChevronRight,
  CircleCheck,
  Clock,
  Check,
  Eye,
  File,
  FileCode,
  FilePlus,
  Files,
  FileSpreadsheet,
  FileText,
  Film,
  FolderOpen,
  GraduationCap,
  Image,
  Info,
  Languages,
  LifeBuoy,
  LoaderCircle,
  Lock,
  Moon,
  Music,
  OctagonAlert,
  Package,
  Presentation,
  RefreshCw,
  ShieldCheck,
  Sun,
  TriangleAlert,
  Upload,
  WifiOff,
  Wrench,
  X,
} from "lucide-preact";

interface PropsIcone {
  icone: LucideIcon;
  tamanho?: number;
  espelhar?: boolean;
  girar?: boolean;
  classe?: string;
}

// Drawn again only when its own properties change: an icon's drawing is a small tree of its own,
// and a screen holds dozens of them around the few texts that running work changes.
export const Icone = memo(function Icone({ icone: I, tamanho = 16, espelhar, girar, classe }: PropsIcone) {
  const classes = ["icone", espelhar && "espelhar", girar && "girando", classe].filter(Boolean).join(" ");
  return <I size={tamanho} strokeWidth={2} class={classes} aria-hidden={true} />;
});
