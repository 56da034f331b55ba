#!/usr/bin/env python3
"""Regenerates the translation sources (.ts) of the program and its libraries.

For every component and language, lupdate (qttools5-dev-tools) collects the
texts of the component's sources into a fresh .ts file; this script then fills
in the translations of the table below and writes the result to
<component>/translations/<prefix>_<code>.ts. Texts the table does not know stay
"unfinished" and show in English. The build compiles the .ts files with lrelease.

Run from anywhere:  scripts/translations.py
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Component folder and file prefix (":/<prefix>_<code>.qm").
COMPONENTS = [("app", "skorva"), ("nuvui", "nuvui"), ("engine", "nuvengine")]

# File code and the language lupdate records for it, in the column order of TABLE.
LANGUAGES = [("fr", "fr"), ("de", "de"), ("es", "es"), ("ru", "ru"),
             ("ja_JP", "ja_JP"), ("zh_CN", "zh_CN"), ("arabic", "ar"), ("nl", "nl")]

# Texts the code passes to tr() from a variable, which lupdate cannot see:
# component -> context -> sources.
DYNAMIC = {
    "app": {"TovraMain": ["Color", "Gradient", "Image", "SkyBox", "Dynamic"],
            "HoxExportAnimation": ["Save Video File", "Save Flash File", "Save GIF File", "Save Image Sequence"]},
}

_DL = ("État du téléchargement : ", "Download-Status: ", "Estado de la descarga: ", "Состояние загрузки: ",
       "ダウンロード状況: ", "下载状态：", "حالة التنزيل: ", "Downloadstatus: ")
_DL_ERROR = ("erreur", "Fehler", "error", "ошибка", "エラー", "错误", "خطأ", "fout")
_VERSIONS = (("Version actuelle :", "Nouvelle version :"), ("Aktuelle Version:", "Neue Version:"),
             ("Versión actual:", "Nueva versión:"), ("Текущая версия:", "Новая версия:"),
             ("現在のバージョン:", "新しいバージョン:"), ("当前版本：", "新版本："),
             ("الإصدار الحالي:", "الإصدار الجديد:"), ("Huidige versie:", "Nieuwe versie:"))

_TEXTURE = ("Texture", "Textur", "Textura", "Текстура", "テクスチャ", "纹理", "الخامة", "Textuur")
_COMPUTER = ("Ordinateur", "Computer", "Ordenador", "Компьютер", "コンピューター", "电脑", "حاسوب", "Computer")
_IMAGE_FILTERS = ("PNG(Has Alpha Channel)(*.png);;JPG (*.jpg);;Tiff(Has Alpha Channel)(*.tiff);;"
                  "TGA(Has Alpha Channel)(*.tga);;BMP (*.bmp);;GIF (*.gif);;XPM (*.xpm);;XBM (*.xbm);;"
                  "PPM (*.ppm);;ICON (*.ico)")
_HAS_ALPHA = ("avec canal alpha", "mit Alphakanal", "con canal alfa", "с альфа-каналом", "アルファチャンネル付き",
              "含 Alpha 通道", "مع قناة ألفا", "met alfakanaal")
# Words added to video format names such as "NTSC D1 Widescreen Square Pixel".
_WIDE = ("grand écran", "Breitbild", "panorámico", "широкий", "ワイド", "宽屏", "عريض", "breedbeeld")
_SQUARE = ("pixels carrés", "quadratische Pixel", "píxel cuadrado", "квадратный пиксель", "正方形ピクセル", "方形像素",
           "بكسل مربع", "vierkante pixel")

# English source -> (fr, de, es, ru, ja_JP, zh_CN, arabic, nl). One translation
# per source text in every context: code that compares texts translated in two
# classes (the Background menu and the property panel) relies on that.
TABLE = {
    # Main window menus and actions
    "&File": ("&Fichier", "&Datei", "&Archivo", "&Файл", "ファイル(&F)", "文件(&F)", "&ملف", "&Bestand"),
    "&Edit": ("&Édition", "&Bearbeiten", "&Edición", "&Правка", "編集(&E)", "编辑(&E)", "&تحرير", "Be&werken"),
    "&View": ("&Affichage", "&Ansicht", "&Ver", "&Вид", "表示(&V)", "视图(&V)", "&عرض", "Beel&d"),
    "&Setup": ("&Configuration", "&Einrichtung", "&Configuración", "&Настройка", "設定(&S)", "设置(&S)",
               "&إعداد", "&Instellingen"),
    "&Tools": ("&Outils", "E&xtras", "&Herramientas", "&Инструменты", "ツール(&T)", "工具(&T)", "&أدوات",
               "E&xtra"),
    "&Help": ("&Aide", "&Hilfe", "A&yuda", "&Справка", "ヘルプ(&H)", "帮助(&H)", "&مساعدة", "&Help"),
    "Language": ("Langue", "Sprache", "Idioma", "Язык", "言語", "语言", "اللغة", "Taal"),
    "<System Language>": ("<Langue du système>", "<Systemsprache>", "<Idioma del sistema>", "<Язык системы>",
                          "<システムの言語>", "<系统语言>", "<لغة النظام>", "<Systeemtaal>"),
    "&New": ("&Nouveau", "&Neu", "&Nuevo", "&Создать", "新規(&N)", "新建(&N)", "&جديد", "&Nieuw"),
    "&Open": ("&Ouvrir", "Ö&ffnen", "&Abrir", "&Открыть", "開く(&O)", "打开(&O)", "&فتح", "&Openen"),
    "Open Recent Files": ("Ouvrir un fichier récent", "Zuletzt geöffnete Dateien", "Abrir archivos recientes",
                          "Открыть недавние файлы", "最近使ったファイルを開く", "打开最近的文件",
                          "فتح الملفات الأخيرة", "Recente bestanden openen"),
    "&Save": ("&Enregistrer", "&Speichern", "&Guardar", "&Сохранить", "保存(&S)", "保存(&S)", "&حفظ",
              "Op&slaan"),
    "Save &As": ("Enregistrer &sous", "Speichern &unter", "Guardar &como", "Сохранить &как",
                 "名前を付けて保存(&A)", "另存为(&A)", "حفظ &باسم", "Opslaan &als"),
    "Save As Package": ("Enregistrer comme paquet", "Als Paket speichern", "Guardar como paquete",
                        "Сохранить как пакет", "パッケージとして保存", "另存为文件包", "حفظ كحزمة",
                        "Opslaan als pakket"),
    "Import SVG": ("Importer un SVG", "SVG importieren", "Importar SVG", "Импорт SVG", "SVG の読み込み",
                   "导入 SVG", "استيراد SVG", "SVG importeren"),
    "Import Image": ("Importer une image", "Bild importieren", "Importar imagen", "Импорт изображения",
                     "画像の読み込み", "导入图像", "استيراد صورة", "Afbeelding importeren"),
    "Import 3D Model": ("Importer un modèle 3D", "3D-Modell importieren", "Importar modelo 3D",
                        "Импорт 3D-модели", "3D モデルの読み込み", "导入 3D 模型",
                        "استيراد نموذج ثلاثي الأبعاد", "3D-model importeren"),
    "Export to Clipboard": ("Exporter vers le presse-papiers", "In die Zwischenablage exportieren",
                            "Exportar al portapapeles", "Экспорт в буфер обмена", "クリップボードへ書き出し",
                            "导出到剪贴板", "تصدير إلى الحافظة", "Exporteren naar klembord"),
    "Export Image": ("Exporter une image", "Bild exportieren", "Exportar imagen", "Экспорт изображения",
                     "画像の書き出し", "导出图像", "تصدير صورة", "Afbeelding exporteren"),
    "Export Animation": ("Exporter une animation", "Animation exportieren", "Exportar animación",
                         "Экспорт анимации", "アニメーションの書き出し", "导出动画", "تصدير الرسوم المتحركة",
                         "Animatie exporteren"),
    "&Exit": ("&Quitter", "&Beenden", "&Salir", "&Выход", "終了(&X)", "退出(&X)", "&خروج", "&Afsluiten"),
    "User Guide": ("Guide de l'utilisateur", "Benutzerhandbuch", "Guía del usuario", "Руководство пользователя",
                   "ユーザーガイド", "用户指南", "دليل المستخدم", "Gebruikershandleiding"),
    "Support Online": ("Assistance en ligne", "Online-Support", "Soporte en línea", "Поддержка онлайн",
                       "オンラインサポート", "在线支持", "الدعم عبر الإنترنت", "Online ondersteuning"),
    "Software Update": ("Mise à jour du logiciel", "Software-Aktualisierung", "Actualización del software",
                        "Обновление программы", "ソフトウェアの更新", "软件更新", "تحديث البرنامج",
                        "Software-update"),
    "Web Site": ("Site web", "Webseite", "Sitio web", "Веб-сайт", "ウェブサイト", "网站", "الموقع الإلكتروني",
                 "Website"),
    "About": ("À propos", "Über", "Acerca de", "О программе", "バージョン情報", "关于", "حول", "Over"),
    "Edit Light": ("Modifier l'éclairage", "Licht bearbeiten", "Editar luz", "Настроить свет", "ライトの編集",
                   "编辑灯光", "تحرير الإضاءة", "Licht bewerken"),
    "Rendering Size": ("Taille du rendu", "Rendergröße", "Tamaño de renderizado", "Размер рендеринга",
                       "レンダリングサイズ", "渲染尺寸", "حجم العرض", "Rendergrootte"),
    "Background": ("Arrière-plan", "Hintergrund", "Fondo", "Фон", "背景", "背景", "الخلفية", "Achtergrond"),
    "Color": ("Couleur", "Farbe", "Color", "Цвет", "色", "颜色", "لون", "Kleur"),
    "Gradient": ("Dégradé", "Verlauf", "Degradado", "Градиент", "グラデーション", "渐变", "تدرج", "Verloop"),
    "Image": ("Image", "Bild", "Imagen", "Изображение", "画像", "图像", "صورة", "Afbeelding"),
    "SkyBox": ("Skybox", "Skybox", "Skybox", "Скайбокс", "スカイボックス", "天空盒", "صندوق السماء", "Skybox"),
    "Dynamic": ("Dynamique", "Dynamisch", "Dinámico", "Динамический", "ダイナミック", "动态", "ديناميكي",
                "Dynamisch"),
    "Toolbar": ("Barre d'outils", "Werkzeugleiste", "Barra de herramientas", "Панель инструментов",
                "ツールバー", "工具栏", "شريط الأدوات", "Werkbalk"),
    "Text Toolbar": ("Barre de texte", "Textleiste", "Barra de texto", "Панель текста", "テキストツールバー",
                     "文本工具栏", "شريط أدوات النص", "Tekstwerkbalk"),
    "Shape Toolbar": ("Barre de formes", "Formleiste", "Barra de formas", "Панель фигур", "図形ツールバー",
                      "形状工具栏", "شريط أدوات الأشكال", "Vormwerkbalk"),
    "Toolbox": ("Boîte à outils", "Werkzeugkasten", "Caja de herramientas", "Набор инструментов",
                "ツールボックス", "工具箱", "صندوق الأدوات", "Gereedschapskist"),
    # Main window messages and dialogs
    "Welcome to Zelvane 3D Lettrivo!": (
        "Bienvenue dans Zelvane 3D Lettrivo !", "Willkommen bei Zelvane 3D Lettrivo!",
        "¡Bienvenido a Zelvane 3D Lettrivo!", "Добро пожаловать в Zelvane 3D Lettrivo!",
        "Zelvane 3D Lettrivo へようこそ！", "欢迎使用 Zelvane 3D Lettrivo！", "مرحبًا بك في Zelvane 3D Lettrivo!",
        "Welkom bij Zelvane 3D Lettrivo!"),
    "The document was open failed, maybe it is corrupted.": (
        "Impossible d'ouvrir le document ; il est peut-être endommagé.",
        "Das Dokument konnte nicht geöffnet werden, es ist möglicherweise beschädigt.",
        "No se pudo abrir el documento; puede que esté dañado.",
        "Не удалось открыть документ, возможно, он повреждён.",
        "ドキュメントを開けませんでした。破損している可能性があります。",
        "无法打开文档，文件可能已损坏。", "تعذّر فتح المستند، ربما يكون تالفًا.",
        "Het document kon niet worden geopend, mogelijk is het beschadigd."),
    "The language change will take effect after a restart of Zelvane 3D Lettrivo.": (
        "Le changement de langue prendra effet au prochain démarrage de Zelvane 3D Lettrivo.",
        "Die neue Sprache gilt nach einem Neustart von Zelvane 3D Lettrivo.",
        "El cambio de idioma se aplicará al reiniciar Zelvane 3D Lettrivo.",
        "Смена языка вступит в силу после перезапуска Zelvane 3D Lettrivo.",
        "言語の変更は Zelvane 3D Lettrivo の再起動後に有効になります。",
        "语言更改将在重新启动 Zelvane 3D Lettrivo 后生效。",
        "سيسري تغيير اللغة بعد إعادة تشغيل Zelvane 3D Lettrivo.",
        "De taalwijziging wordt van kracht na een herstart van Zelvane 3D Lettrivo."),
    "The document is being saved. Please try again when the save has finished.": (
        "Le document est en cours d'enregistrement. Réessayez une fois l'enregistrement terminé.",
        "Das Dokument wird gerade gespeichert. Bitte versuchen Sie es erneut, wenn das Speichern "
        "abgeschlossen ist.",
        "El documento se está guardando. Inténtelo de nuevo cuando termine el guardado.",
        "Документ сохраняется. Повторите попытку после завершения сохранения.",
        "ドキュメントを保存中です。保存が終わってからもう一度お試しください。",
        "正在保存文档。请在保存完成后重试。", "يجري حفظ المستند. يرجى المحاولة مرة أخرى بعد انتهاء الحفظ.",
        "Het document wordt opgeslagen. Probeer het opnieuw wanneer het opslaan klaar is."),
    "An animation is being exported. Please wait until the export has finished.": (
        "Une animation est en cours d'exportation. Veuillez attendre la fin de l'exportation.",
        "Eine Animation wird gerade exportiert. Bitte warten Sie, bis der Export abgeschlossen ist.",
        "Se está exportando una animación. Espere a que termine la exportación.",
        "Идёт экспорт анимации. Дождитесь его завершения.",
        "アニメーションを書き出し中です。書き出しが終わるまでお待ちください。",
        "正在导出动画。请等待导出完成。", "يجري تصدير رسوم متحركة. يرجى الانتظار حتى ينتهي التصدير.",
        "Er wordt een animatie geëxporteerd. Wacht tot het exporteren klaar is."),
    "The document [%1] was modified.\nDo you want to save changes to it?": (
        "Le document [%1] a été modifié.\nVoulez-vous enregistrer les modifications ?",
        "Das Dokument [%1] wurde geändert.\nMöchten Sie die Änderungen speichern?",
        "El documento [%1] se ha modificado.\n¿Desea guardar los cambios?",
        "Документ [%1] был изменён.\nСохранить изменения?",
        "ドキュメント [%1] は変更されています。\n変更を保存しますか？",
        "文档 [%1] 已修改。\n是否保存更改？", "تم تعديل المستند [%1].\nهل تريد حفظ التغييرات؟",
        "Het document [%1] is gewijzigd.\nWilt u de wijzigingen opslaan?"),
    "Select object begin edit!": (
        "Sélectionnez un objet pour commencer la modification !",
        "Wählen Sie ein Objekt aus, um mit der Bearbeitung zu beginnen!",
        "¡Seleccione un objeto para empezar a editar!", "Выберите объект, чтобы начать редактирование!",
        "オブジェクトを選択して編集を始めてください。", "选择对象即可开始编辑！", "حدد كائنًا لبدء التحرير!",
        "Selecteer een object om te beginnen met bewerken!"),
    "Open Lettrivo File": ("Ouvrir un fichier Lettrivo", "Lettrivo-Datei öffnen", "Abrir archivo Lettrivo",
                           "Открыть файл Lettrivo", "Lettrivo ファイルを開く", "打开 Lettrivo 文件",
                           "فتح ملف Lettrivo", "Lettrivo-bestand openen"),
    "Save Lettrivo File": ("Enregistrer le fichier Lettrivo", "Lettrivo-Datei speichern",
                           "Guardar archivo Lettrivo", "Сохранить файл Lettrivo", "Lettrivo ファイルの保存",
                           "保存 Lettrivo 文件", "حفظ ملف Lettrivo", "Lettrivo-bestand opslaan"),
    "Lettrivo File(*.kvt)": ("Fichier Lettrivo(*.kvt)", "Lettrivo-Datei(*.kvt)", "Archivo Lettrivo(*.kvt)",
                             "Файл Lettrivo(*.kvt)", "Lettrivo ファイル(*.kvt)", "Lettrivo 文件(*.kvt)",
                             "ملف Lettrivo(*.kvt)", "Lettrivo-bestand(*.kvt)"),
    "The document could not be saved to %1.\n%2": (
        "Impossible d'enregistrer le document dans %1.\n%2",
        "Das Dokument konnte nicht unter %1 gespeichert werden.\n%2",
        "No se pudo guardar el documento en %1.\n%2", "Не удалось сохранить документ в %1.\n%2",
        "ドキュメントを %1 に保存できませんでした。\n%2", "无法将文档保存到 %1。\n%2",
        "تعذّر حفظ المستند في %1.\n%2", "Het document kon niet worden opgeslagen in %1.\n%2"),
    "The document was open failed.\nDo you want to remove it from the recent file list?": (
        "Impossible d'ouvrir le document.\nVoulez-vous le retirer de la liste des fichiers récents ?",
        "Das Dokument konnte nicht geöffnet werden.\nMöchten Sie es aus der Liste der zuletzt geöffneten "
        "Dateien entfernen?",
        "No se pudo abrir el documento.\n¿Desea quitarlo de la lista de archivos recientes?",
        "Не удалось открыть документ.\nУдалить его из списка недавних файлов?",
        "ドキュメントを開けませんでした。\n最近使ったファイルの一覧から削除しますか？",
        "无法打开文档。\n是否将其从最近文件列表中删除？",
        "تعذّر فتح المستند.\nهل تريد إزالته من قائمة الملفات الأخيرة؟",
        "Het document kon niet worden geopend.\nWilt u het uit de lijst met recente bestanden verwijderen?"),
    "About ": ("À propos de ", "Über ", "Acerca de ", "О программе ", "バージョン情報: ", "关于 ", "حول ",
               "Over "),
    'Developed by <a href="%1">Zelvane 3D Software</a><br><br>': (
        'Développé par <a href="%1">Zelvane 3D Software</a><br><br>',
        'Entwickelt von <a href="%1">Zelvane 3D Software</a><br><br>',
        'Desarrollado por <a href="%1">Zelvane 3D Software</a><br><br>',
        'Разработчик: <a href="%1">Zelvane 3D Software</a><br><br>',
        '開発元: <a href="%1">Zelvane 3D Software</a><br><br>',
        '开发者：<a href="%1">Zelvane 3D Software</a><br><br>',
        'من تطوير <a href="%1">Zelvane 3D Software</a><br><br>',
        'Ontwikkeld door <a href="%1">Zelvane 3D Software</a><br><br>'),
    "\n\nVersion :": ("\n\nVersion :", "\n\nVersion :", "\n\nVersión :", "\n\nВерсия :", "\n\nバージョン :",
                      "\n\n版本 :", "\n\nالإصدار :", "\n\nVersie :"),
    "Error": ("Erreur", "Fehler", "Error", "Ошибка", "エラー", "错误", "خطأ", "Fout"),
    "Error writing to %1\n%2": ("Erreur d'écriture dans %1\n%2", "Fehler beim Schreiben von %1\n%2",
                                "Error al escribir en %1\n%2", "Ошибка записи в %1\n%2",
                                "%1 への書き込みエラー\n%2", "写入 %1 时出错\n%2", "خطأ في الكتابة إلى %1\n%2",
                                "Fout bij schrijven naar %1\n%2"),
    "Error reading %1": ("Erreur de lecture de %1", "Fehler beim Lesen von %1", "Error al leer %1",
                         "Ошибка чтения %1", "%1 の読み込みエラー", "读取 %1 时出错", "خطأ في قراءة %1",
                         "Fout bij lezen van %1"),
    "Save Shape Style": ("Enregistrer le style de forme", "Formstil speichern", "Guardar estilo de forma",
                         "Сохранить стиль фигуры", "図形のスタイルを保存", "保存形状样式", "حفظ نمط الشكل",
                         "Vormstijl opslaan"),
    "Shape Style(*.shapestyle)": tuple(
        w + "(*.shapestyle)" for w in ("Style de forme", "Formstil", "Estilo de forma", "Стиль фигуры",
                                       "図形のスタイル", "形状样式", "نمط الشكل", "Vormstijl")),
    "Save Text Style": ("Enregistrer le style de texte", "Textstil speichern", "Guardar estilo de texto",
                        "Сохранить стиль текста", "テキストのスタイルを保存", "保存文本样式", "حفظ نمط النص",
                        "Tekststijl opslaan"),
    "Text Style(*.textstyle)": tuple(
        w + "(*.textstyle)" for w in ("Style de texte", "Textstil", "Estilo de texto", "Стиль текста",
                                      "テキストのスタイル", "文本样式", "نمط النص", "Tekststijl")),
    "Save Node Template": ("Enregistrer le modèle d'objet", "Objektvorlage speichern",
                           "Guardar plantilla de objeto", "Сохранить шаблон объекта",
                           "オブジェクトテンプレートを保存", "保存对象模板", "حفظ قالب الكائن",
                           "Objectsjabloon opslaan"),
    "Node Template(*.nodetemplate)": tuple(
        w + "(*.nodetemplate)" for w in ("Modèle d'objet", "Objektvorlage", "Plantilla de objeto",
                                         "Шаблон объекта", "オブジェクトテンプレート", "对象模板", "قالب الكائن",
                                         "Objectsjabloon")),
    "The file %1 could not be saved.": ("Impossible d'enregistrer le fichier %1.",
                                        "Die Datei %1 konnte nicht gespeichert werden.",
                                        "No se pudo guardar el archivo %1.", "Не удалось сохранить файл %1.",
                                        "ファイル %1 を保存できませんでした。", "无法保存文件 %1。",
                                        "تعذّر حفظ الملف %1.", "Het bestand %1 kon niet worden opgeslagen."),
    "No Animation to export!": ("Aucune animation à exporter !", "Keine Animation zum Exportieren!",
                                "¡No hay ninguna animación para exportar!", "Нет анимации для экспорта!",
                                "書き出すアニメーションがありません。", "没有可导出的动画！",
                                "لا توجد رسوم متحركة للتصدير!", "Geen animatie om te exporteren!"),
    "Now is in exporting,please wait!": ("Exportation en cours, veuillez patienter !",
                                         "Der Export läuft, bitte warten!",
                                         "Exportación en curso, ¡espere por favor!",
                                         "Идёт экспорт, подождите!", "書き出し中です。お待ちください。",
                                         "正在导出，请稍候！", "جارٍ التصدير، يرجى الانتظار!",
                                         "Bezig met exporteren, even geduld!"),
    "Animation length is too short!": ("L'animation est trop courte !", "Die Animation ist zu kurz!",
                                       "¡La animación es demasiado corta!", "Анимация слишком короткая!",
                                       "アニメーションが短すぎます。", "动画时长太短！", "مدة الرسوم المتحركة قصيرة جدًا!",
                                       "De animatie is te kort!"),
    "Export info": ("Informations d'exportation", "Export-Information", "Información de exportación",
                    "Сведения об экспорте", "書き出し情報", "导出信息", "معلومات التصدير", "Exportinformatie"),
    "Export complete!": ("Exportation terminée !", "Export abgeschlossen!", "¡Exportación completada!",
                         "Экспорт завершён!", "書き出しが完了しました。", "导出完成！", "اكتمل التصدير!",
                         "Exporteren voltooid!"),
    "The export failed: %1": ("L'exportation a échoué : %1", "Der Export ist fehlgeschlagen: %1",
                              "La exportación ha fallado: %1", "Экспорт не удался: %1", "書き出しに失敗しました: %1",
                              "导出失败：%1", "فشل التصدير: %1", "Het exporteren is mislukt: %1"),
    # Update dialog
    "&Close": ("&Fermer", "&Schließen", "&Cerrar", "&Закрыть", "閉じる(&C)", "关闭(&C)", "إ&غلاق", "&Sluiten"),
    "Don't need update": ("Aucune mise à jour nécessaire", "Keine Aktualisierung nötig",
                          "No es necesario actualizar", "Обновление не требуется", "更新は必要ありません",
                          "无需更新", "لا حاجة إلى التحديث", "Geen update nodig"),
    "Download Status: 0%": tuple(p + "0%" for p in _DL),
    "Download Status: %1%": tuple(p + "%1%" for p in _DL),
    "Download Status: error": tuple(p + e for p, e in zip(_DL, _DL_ERROR)),
    "Current Version:" + " " * 41 + "New Version:": tuple(a + " " * 41 + b for a, b in _VERSIONS),
    # Status bar, start dialog, tool bars
    "Render Size": ("Taille du rendu", "Rendergröße", "Tamaño de renderizado", "Размер рендеринга",
                    "レンダリングサイズ", "渲染尺寸", "حجم العرض", "Rendergrootte"),
    "Tovra Template": ("Modèles Tovra", "Tovra-Vorlagen", "Plantillas Tovra", "Шаблоны Tovra",
                       "Tovra テンプレート", "Tovra 模板", "قوالب Tovra", "Tovra-sjablonen"),
    "Please select template": ("Veuillez choisir un modèle", "Bitte wählen Sie eine Vorlage",
                               "Seleccione una plantilla", "Выберите шаблон", "テンプレートを選択してください",
                               "请选择模板", "يرجى اختيار قالب", "Kies een sjabloon"),
    "Text": ("Texte", "Text", "Texto", "Текст", "テキスト", "文本", "نص", "Tekst"),
    "Logo": ("Logo", "Logo", "Logotipo", "Логотип", "ロゴ", "徽标", "شعار", "Logo"),
    "Button": ("Bouton", "Schaltfläche", "Botón", "Кнопка", "ボタン", "按钮", "زر", "Knop"),
    "Open Existing File": ("Ouvrir un fichier existant", "Vorhandene Datei öffnen", "Abrir archivo existente",
                           "Открыть существующий файл", "既存のファイルを開く", "打开现有文件",
                           "فتح ملف موجود", "Bestaand bestand openen"),
    "Open Recent File": ("Ouvrir un fichier récent", "Zuletzt geöffnete Datei", "Abrir archivo reciente",
                         "Открыть недавний файл", "最近使ったファイル", "打开最近的文件", "فتح ملف حديث",
                         "Recent bestand openen"),
    "Black Background": ("Arrière-plan noir", "Schwarzer Hintergrund", "Fondo negro", "Чёрный фон",
                         "黒い背景", "黑色背景", "خلفية سوداء", "Zwarte achtergrond"),
    "New Blank": ("Nouveau vierge", "Neu und leer", "Nuevo en blanco", "Новый пустой", "新規（空白）",
                  "新建空白", "جديد فارغ", "Nieuw leeg"),
    "OK": ("OK", "OK", "Aceptar", "ОК", "OK", "确定", "موافق", "OK"),
    "Close": ("Fermer", "Schließen", "Cerrar", "Закрыть", "閉じる", "关闭", "إغلاق", "Sluiten"),
    "Play": ("Lecture", "Abspielen", "Reproducir", "Воспроизвести", "再生", "播放", "تشغيل", "Afspelen"),
    "Select": ("Sélection", "Auswählen", "Seleccionar", "Выбрать", "選択", "选择", "تحديد", "Selecteren"),
    # Property panel
    "Properties": ("Propriétés", "Eigenschaften", "Propiedades", "Свойства", "プロパティ", "属性", "الخصائص",
                   "Eigenschappen"),
    "Shape Styles": ("Styles de forme", "Formstile", "Estilos de forma", "Стили фигур", "図形のスタイル",
                     "形状样式", "أنماط الأشكال", "Vormstijlen"),
    "Text Styles": ("Styles de texte", "Textstile", "Estilos de texto", "Стили текста", "テキストのスタイル",
                    "文本样式", "أنماط النص", "Tekststijlen"),
    "Object Library": ("Bibliothèque d'objets", "Objektbibliothek", "Biblioteca de objetos",
                       "Библиотека объектов", "オブジェクトライブラリ", "对象库", "مكتبة الكائنات",
                       "Objectbibliotheek"),
    "Styles": ("Styles", "Stile", "Estilos", "Стили", "スタイル", "样式", "الأنماط", "Stijlen"),
    "Light %1": ("Lumière %1", "Licht %1", "Luz %1", "Свет %1", "ライト %1", "灯光 %1", "الإضاءة %1",
                 "Licht %1"),
    "Light": ("Éclairage", "Licht", "Luz", "Свет", "ライト", "灯光", "الإضاءة", "Licht"),
    "Common": ("Commun", "Allgemein", "Común", "Общие", "共通", "通用", "عام", "Algemeen"),
    "Background Color": ("Couleur d'arrière-plan", "Hintergrundfarbe", "Color de fondo", "Цвет фона", "背景色",
                         "背景颜色", "لون الخلفية", "Achtergrondkleur"),
    "Background Image": ("Image d'arrière-plan", "Hintergrundbild", "Imagen de fondo", "Фоновое изображение",
                         "背景画像", "背景图像", "صورة الخلفية", "Achtergrondafbeelding"),
    "Images (*.png *.jpg *.jpeg *.bmp)": tuple(
        w + " (*.png *.jpg *.jpeg *.bmp)"
        for w in ("Images", "Bilder", "Imágenes", "Изображения", "画像", "图像", "صور", "Afbeeldingen")),
    # Engine: Edit menu, document, gradient and multi-texture editors
    "Undo": ("Annuler", "Rückgängig", "Deshacer", "Отменить", "元に戻す", "撤销", "تراجع", "Ongedaan maken"),
    "Redo": ("Rétablir", "Wiederherstellen", "Rehacer", "Повторить", "やり直し", "重做", "إعادة", "Opnieuw"),
    "Cut": ("Couper", "Ausschneiden", "Cortar", "Вырезать", "切り取り", "剪切", "قص", "Knippen"),
    "Copy": ("Copier", "Kopieren", "Copiar", "Копировать", "コピー", "复制", "نسخ", "Kopiëren"),
    "Paste": ("Coller", "Einfügen", "Pegar", "Вставить", "貼り付け", "粘贴", "لصق", "Plakken"),
    "Delete": ("Supprimer", "Löschen", "Eliminar", "Удалить", "削除", "删除", "حذف", "Verwijderen"),
    "Select All": ("Tout sélectionner", "Alles auswählen", "Seleccionar todo", "Выделить всё", "すべて選択",
                   "全选", "تحديد الكل", "Alles selecteren"),
    "Untitled": ("Sans titre", "Unbenannt", "Sin título", "Без названия", "無題", "未命名", "بلا عنوان",
                 "Naamloos"),
    "Linear": ("Linéaire", "Linear", "Lineal", "Линейный", "線形", "线性", "خطي", "Lineair"),
    "Radial": ("Radial", "Radial", "Radial", "Радиальный", "放射状", "径向", "شعاعي", "Radiaal"),
    "Position": ("Position", "Position", "Posición", "Положение", "位置", "位置", "الموضع", "Positie"),
    "Colour": ("Couleur", "Farbe", "Color", "Цвет", "色", "颜色", "اللون", "Kleur"),
    "Add Stop": ("Ajouter un point", "Farbstopp hinzufügen", "Añadir parada", "Добавить точку",
                 "分岐点を追加", "添加色标", "إضافة نقطة", "Kleurstop toevoegen"),
    "Remove Stop": ("Supprimer le point", "Farbstopp entfernen", "Quitar parada", "Удалить точку",
                    "分岐点を削除", "删除色标", "إزالة نقطة", "Kleurstop verwijderen"),
    "Type": ("Type", "Typ", "Tipo", "Тип", "種類", "类型", "النوع", "Type"),
    "Angle": ("Angle", "Winkel", "Ángulo", "Угол", "角度", "角度", "الزاوية", "Hoek"),
    "Stop Colour": ("Couleur du point", "Farbe des Stopps", "Color de la parada", "Цвет точки",
                    "分岐点の色", "色标颜色", "لون النقطة", "Kleur van de stop"),
    "Multi-Texture": ("Multi-texture", "Mehrfachtextur", "Multitextura", "Мультитекстура", "マルチテクスチャ",
                      "多重纹理", "خامات متعددة", "Multitextuur"),
    "Layer %1": ("Calque %1", "Ebene %1", "Capa %1", "Слой %1", "レイヤー %1", "图层 %1", "الطبقة %1",
                 "Laag %1"),
    "Clear": ("Effacer", "Leeren", "Borrar", "Очистить", "クリア", "清除", "مسح", "Wissen"),
    "Multiply": ("Produit", "Multiplizieren", "Multiplicar", "Умножение", "乗算", "正片叠底", "ضرب",
                 "Vermenigvuldigen"),
    "Add": ("Addition", "Addieren", "Sumar", "Сложение", "加算", "相加", "جمع", "Optellen"),
    "Alpha": ("Alpha", "Alpha", "Alfa", "Альфа", "アルファ", "Alpha", "ألفا", "Alfa"),
    "Texture": _TEXTURE,
    "Mode": ("Mode", "Modus", "Modo", "Режим", "モード", "模式", "الوضع", "Modus"),
    "Tiling": ("Répétition", "Kachelung", "Mosaico", "Повторение", "タイリング", "平铺", "التبليط", "Tegels"),
    "Texture Image Selector": ("Choix de l'image de texture", "Texturbild auswählen",
                               "Selector de imagen de textura", "Выбор изображения текстуры",
                               "テクスチャ画像の選択", "选择纹理图像", "اختيار صورة الخامة",
                               "Textuurafbeelding kiezen"),
    "Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)": tuple(
        w + " (*.png *.tga *.jpg *.bmp *.tif *.gif)"
        for w in ("Fichiers image", "Bilddateien", "Archivos de imagen", "Файлы изображений", "画像ファイル",
                  "图像文件", "ملفات الصور", "Afbeeldingsbestanden")),
    # Render size dialog (library)
    "Render Size Setup": ("Réglage de la taille du rendu", "Rendergröße einrichten",
                          "Configurar el tamaño de renderizado",
                          "Настройка размера рендеринга", "レンダリングサイズの設定", "渲染尺寸设置",
                          "إعداد حجم العرض", "Rendergrootte instellen"),
    "Profile": ("Profil", "Profil", "Perfil", "Профиль", "プロファイル", "预设", "الإعداد المسبق", "Profiel"),
    "Width:": ("Largeur :", "Breite:", "Ancho:", "Ширина:", "幅:", "宽度：", "العرض:", "Breedte:"),
    "Height:": ("Hauteur :", "Höhe:", "Alto:", "Высота:", "高さ:", "高度：", "الارتفاع:", "Hoogte:"),
    "Size:": ("Taille :", "Größe:", "Tamaño:", "Размер:", "サイズ:", "尺寸：", "الحجم:", "Grootte:"),
    "Resolution:": ("Résolution :", "Auflösung:", "Resolución:", "Разрешение:", "解像度:", "分辨率：", "الدقة:",
                    "Resolutie:"),
    "Pixel Aspect Ratio:": ("Proportions des pixels :", "Pixel-Seitenverhältnis:",
                            "Relación de aspecto de píxel:", "Соотношение сторон пикселя:", "ピクセル縦横比:",
                            "像素宽高比：", "نسبة أبعاد البكسل:", "Pixelverhouding:"),
    "The max resolution depend on the capable of the graphic card(3D Rendering)": (
        "La résolution maximale dépend des capacités de la carte graphique (rendu 3D)",
        "Die maximale Auflösung hängt von der Leistung der Grafikkarte ab (3D-Rendering)",
        "La resolución máxima depende de la capacidad de la tarjeta gráfica (renderizado 3D)",
        "Максимальное разрешение зависит от возможностей видеокарты (3D-рендеринг)",
        "最大解像度はグラフィックカードの性能によります（3D レンダリング）",
        "最大分辨率取决于显卡的性能（3D 渲染）",
        "تعتمد الدقة القصوى على قدرات بطاقة الرسوميات (العرض ثلاثي الأبعاد)",
        "De maximale resolutie hangt af van de mogelijkheden van de grafische kaart (3D-rendering)"),
    "Correct Aspect Ratio": ("Corriger les proportions", "Seitenverhältnis korrigieren",
                             "Corregir relación de aspecto", "Исправить соотношение сторон", "縦横比を補正",
                             "校正宽高比", "تصحيح نسبة الأبعاد", "Beeldverhouding corrigeren"),
    "Custom": ("Personnalisé", "Benutzerdefiniert", "Personalizado", "Пользовательский", "カスタム", "自定义",
               "مخصص", "Aangepast"),
    "American Standard Paper": ("Papier standard américain", "Amerikanisches Standardpapier",
                                "Papel estándar americano", "Американские форматы бумаги", "米国標準用紙",
                                "美国标准纸张", "ورق أمريكي قياسي", "Amerikaans standaardpapier"),
    "Letter Paper": ("Papier Lettre", "Letter-Papier", "Papel carta", "Бумага Letter", "レター用紙", "信纸",
                     "ورق Letter", "Letter-papier"),
    "Legal Documents Paper": ("Papier Légal", "Legal-Papier", "Papel oficio", "Бумага Legal", "リーガル用紙",
                              "法律文书纸", "ورق Legal", "Legal-papier"),
    "Tabloid Letter": ("Tabloïd", "Tabloid", "Tabloide", "Таблоид", "タブロイド", "小报纸", "تابلويد", "Tabloid"),
    "International Standard Paper": ("Papier standard international", "Internationales Standardpapier",
                                     "Papel estándar internacional", "Международные форматы бумаги",
                                     "国際標準用紙", "国际标准纸张", "ورق دولي قياسي",
                                     "Internationaal standaardpapier"),
    "Japanese Post Card": ("Carte postale japonaise", "Japanische Postkarte", "Postal japonesa",
                           "Японская открытка", "はがき", "日本明信片", "بطاقة بريدية يابانية",
                           "Japanse briefkaart"),
    "Photo": ("Photo", "Foto", "Foto", "Фото", "写真", "照片", "صورة فوتوغرافية", "Foto"),
    "Web": ("Web", "Web", "Web", "Веб", "ウェブ", "网页", "الويب", "Web"),
    "Mobile Device": ("Appareil mobile", "Mobilgerät", "Dispositivo móvil", "Мобильное устройство",
                      "モバイル端末", "移动设备", "جهاز محمول", "Mobiel apparaat"),
    "Film&Video": ("Film&Vidéo", "Film&Video", "Cine&Vídeo", "Кино&Видео", "映画&ビデオ", "电影&视频",
                   "أفلام&فيديو", "Film&Video"),
    "Square Pixel": ("Pixel carré", "Quadratisches Pixel", "Píxel cuadrado", "Квадратный пиксель",
                     "正方形ピクセル", "方形像素", "بكسل مربع", "Vierkante pixel"),
    # Parts of "<part>, <part>" preset names (see translate())
    "Horizontal": ("Horizontal", "Quer", "Horizontal", "Горизонтально", "横", "横向", "أفقي", "Liggend"),
    "Vertical": ("Vertical", "Hoch", "Vertical", "Вертикально", "縦", "纵向", "عمودي", "Staand"),
    "Medium Rect": ("Rectangle moyen", "Mittleres Rechteck", "Rectángulo mediano", "Средний прямоугольник",
                    "中サイズ長方形", "中矩形", "مستطيل متوسط", "Middelgrote rechthoek"),
    "Rect": ("Rectangle", "Rechteck", "Rectángulo", "Прямоугольник", "長方形", "矩形", "مستطيل", "Rechthoek"),
    "Notice Board": ("Bannière", "Banner", "Banner", "Баннер", "バナー", "横幅广告", "لوحة إعلانات", "Banner"),
    "Wide Vertical Rect": ("Grand rectangle vertical", "Breites Hochformat", "Rectángulo vertical ancho",
                           "Широкий вертикальный прямоугольник", "ワイド縦長方形", "宽竖矩形",
                           "مستطيل عمودي عريض", "Brede staande rechthoek"),
    "Film": ("Film", "Film", "Cine", "Плёнка", "フィルム", "胶片", "فيلم", "Film"),
    # Animation and image export dialogs
    "Antialiasing Quality": ("Qualité de l'anticrénelage", "Kantenglättung", "Calidad del suavizado",
                             "Качество сглаживания", "アンチエイリアスの品質", "抗锯齿质量", "جودة تنعيم الحواف",
                             "Anti-aliasingkwaliteit"),
    "Hardware AA:make screengrabs": ("AA matériel : captures d'écran", "Hardware-AA: Bildschirmaufnahmen",
                                     "AA por hardware: capturas de pantalla", "Аппаратное AA: снимки экрана",
                                     "ハードウェア AA: 画面キャプチャ", "硬件抗锯齿：屏幕截取",
                                     "AA عبر العتاد: لقطات الشاشة", "Hardware-AA: schermopnamen"),
    "Software AA:high quality": ("AA logiciel : haute qualité", "Software-AA: hohe Qualität",
                                 "AA por software: alta calidad", "Программное AA: высокое качество",
                                 "ソフトウェア AA: 高品質", "软件抗锯齿：高质量", "AA برمجي: جودة عالية",
                                 "Software-AA: hoge kwaliteit"),
    "Software AA:Depend on the capability of your graphic card, please careful use!": (
        "AA logiciel : dépend des capacités de votre carte graphique, à utiliser avec prudence !",
        "Software-AA: hängt von der Leistung Ihrer Grafikkarte ab, bitte mit Vorsicht verwenden!",
        "AA por software: depende de la capacidad de su tarjeta gráfica, ¡úselo con cuidado!",
        "Программное AA: зависит от возможностей видеокарты, используйте его осторожно!",
        "ソフトウェア AA: グラフィックカードの性能に左右されます。注意して使用してください。",
        "软件抗锯齿：取决于显卡的性能，请谨慎使用！",
        "AA برمجي: يعتمد على قدرات بطاقة الرسوميات لديك، يرجى استخدامه بحذر!",
        "Software-AA: hangt af van de mogelijkheden van uw grafische kaart, gebruik het voorzichtig!"),
    "Export Size": ("Taille d'exportation", "Exportgröße", "Tamaño de exportación", "Размер экспорта",
                    "書き出しサイズ", "导出尺寸", "حجم التصدير", "Exportgrootte"),
    "Image Size": ("Taille de l'image", "Bildgröße", "Tamaño de imagen", "Размер изображения", "画像サイズ",
                   "图像尺寸", "حجم الصورة", "Afbeeldingsgrootte"),
    "Change": ("Modifier", "Ändern", "Cambiar", "Изменить", "変更", "更改", "تغيير", "Wijzigen"),
    "Frame Rate": ("Fréquence d'images", "Bildrate", "Fotogramas por segundo", "Частота кадров",
                   "フレームレート", "帧速率", "معدل الإطارات", "Framesnelheid"),
    "Computer 10": tuple(w + " 10" for w in _COMPUTER),
    "Computer 15": tuple(w + " 15" for w in _COMPUTER),
    "Computer 20": tuple(w + " 20" for w in _COMPUTER),
    "Computer 50": tuple(w + " 50" for w in _COMPUTER),
    "Computer 60": tuple(w + " 60" for w in _COMPUTER),
    "Transparent Background": ("Arrière-plan transparent", "Transparenter Hintergrund", "Fondo transparente",
                               "Прозрачный фон", "透明な背景", "透明背景", "خلفية شفافة",
                               "Transparante achtergrond"),
    "Real Time Rendering": ("Rendu en temps réel", "Echtzeit-Rendering", "Renderizado en tiempo real",
                            "Рендеринг в реальном времени", "リアルタイムレンダリング", "实时渲染",
                            "العرض في الوقت الحقيقي", "Realtime renderen"),
    "Video": ("Vidéo", "Video", "Vídeo", "Видео", "ビデオ", "视频", "فيديو", "Video"),
    "Image Sequence": ("Séquence d'images", "Bildsequenz", "Secuencia de imágenes", "Серия изображений",
                       "連番画像", "图像序列", "تسلسل صور", "Afbeeldingenreeks"),
    "Video Compression": ("Compression vidéo", "Videokomprimierung", "Compresión de vídeo", "Сжатие видео",
                          "ビデオ圧縮", "视频压缩", "ضغط الفيديو", "Videocompressie"),
    "Compression Format": ("Format de compression", "Komprimierungsformat", "Formato de compresión",
                           "Формат сжатия", "圧縮形式", "压缩格式", "صيغة الضغط", "Compressieformaat"),
    "No": ("Non", "Nein", "No", "Нет", "いいえ", "否", "لا", "Nee"),
    "Yes": ("Oui", "Ja", "Sí", "Да", "はい", "是", "نعم", "Ja"),
    "GIF Quality": ("Qualité GIF", "GIF-Qualität", "Calidad GIF", "Качество GIF", "GIF の品質", "GIF 质量",
                    "جودة GIF", "GIF-kwaliteit"),
    "Flash Quality": ("Qualité Flash", "Flash-Qualität", "Calidad Flash", "Качество Flash", "Flash の品質",
                      "Flash 质量", "جودة Flash", "Flash-kwaliteit"),
    "Low": ("Basse", "Niedrig", "Baja", "Низкое", "低", "低", "منخفضة", "Laag"),
    "High": ("Haute", "Hoch", "Alta", "Высокое", "高", "高", "عالية", "Hoog"),
    "Loop Times": ("Nombre de boucles", "Wiederholungen", "Repeticiones", "Число повторов", "ループ回数",
                   "循环次数", "عدد التكرارات", "Aantal herhalingen"),
    "File Name": ("Nom du fichier", "Dateiname", "Nombre de archivo", "Имя файла", "ファイル名", "文件名",
                  "اسم الملف", "Bestandsnaam"),
    "Open Output Folder": ("Ouvrir le dossier de sortie", "Ausgabeordner öffnen", "Abrir carpeta de salida",
                           "Открыть папку вывода", "出力フォルダーを開く", "打开输出文件夹", "فتح مجلد الإخراج",
                           "Uitvoermap openen"),
    "Save Video File": ("Enregistrer la vidéo", "Videodatei speichern", "Guardar archivo de vídeo",
                        "Сохранить видеофайл", "ビデオファイルの保存", "保存视频文件", "حفظ ملف الفيديو",
                        "Videobestand opslaan"),
    "Save Flash File": ("Enregistrer le fichier Flash", "Flash-Datei speichern", "Guardar archivo Flash",
                        "Сохранить файл Flash", "Flash ファイルの保存", "保存 Flash 文件", "حفظ ملف Flash",
                        "Flash-bestand opslaan"),
    "Save GIF File": ("Enregistrer le fichier GIF", "GIF-Datei speichern", "Guardar archivo GIF",
                      "Сохранить файл GIF", "GIF ファイルの保存", "保存 GIF 文件", "حفظ ملف GIF",
                      "GIF-bestand opslaan"),
    "Save Image Sequence": ("Enregistrer la séquence d'images", "Bildsequenz speichern",
                            "Guardar secuencia de imágenes", "Сохранить серию изображений", "連番画像の保存",
                            "保存图像序列", "حفظ تسلسل الصور", "Afbeeldingenreeks opslaan"),
    "Can't export more than %1 frames with Flash file.": (
        "Impossible d'exporter plus de %1 images dans un fichier Flash.",
        "Eine Flash-Datei kann höchstens %1 Bilder enthalten.",
        "No se pueden exportar más de %1 fotogramas a un archivo Flash.",
        "В файл Flash нельзя экспортировать более %1 кадров.",
        "Flash ファイルに書き出せるのは %1 フレームまでです。",
        "Flash 文件最多只能导出 %1 帧。",
        "لا يمكن تصدير أكثر من %1 إطار إلى ملف Flash.",
        "Er kunnen niet meer dan %1 frames naar een Flash-bestand worden geëxporteerd."),
    "Can't export so much content with Flash file, please reduce export dimension or length.": (
        "Impossible d'exporter autant de contenu dans un fichier Flash, réduisez la taille ou la durée.",
        "So viel Inhalt passt nicht in eine Flash-Datei, bitte verringern Sie Exportgröße oder -länge.",
        "No se puede exportar tanto contenido a un archivo Flash, reduzca el tamaño o la duración.",
        "Столько содержимого нельзя экспортировать в файл Flash, уменьшите размер или длительность.",
        "Flash ファイルにはこれほどの内容を書き出せません。サイズか長さを小さくしてください。",
        "Flash 文件无法导出这么多内容，请减小导出尺寸或时长。",
        "لا يمكن تصدير هذا القدر من المحتوى إلى ملف Flash، يرجى تقليل أبعاد التصدير أو مدته.",
        "Zoveel inhoud past niet in een Flash-bestand, verklein de exportgrootte of -lengte."),
    "Save Region": ("Zone à enregistrer", "Speicherbereich", "Región a guardar", "Область сохранения",
                    "保存範囲", "保存区域", "منطقة الحفظ", "Op te slaan gebied"),
    "Left": ("Gauche", "Links", "Izquierda", "Слева", "左", "左", "يسار", "Links"),
    "Top": ("Haut", "Oben", "Arriba", "Сверху", "上", "上", "أعلى", "Boven"),
    "Right": ("Droite", "Rechts", "Derecha", "Справа", "右", "右", "يمين", "Rechts"),
    "Bottom": ("Bas", "Unten", "Abajo", "Снизу", "下", "下", "أسفل", "Onder"),
    _IMAGE_FILTERS: tuple(_IMAGE_FILTERS.replace("Has Alpha Channel", w) for w in _HAS_ALPHA),
    "%1 already exists.\nDo you want to replace it?": (
        "%1 existe déjà.\nVoulez-vous le remplacer ?", "%1 existiert bereits.\nMöchten Sie die Datei ersetzen?",
        "%1 ya existe.\n¿Desea reemplazarlo?", "%1 уже существует.\nЗаменить его?",
        "%1 は既に存在します。\n置き換えますか？", "%1 已存在。\n是否替换？", "%1 موجود بالفعل.\nهل تريد استبداله؟",
        "%1 bestaat al.\nWilt u het vervangen?"),
    "The save region may export empty image, continue?": (
        "La zone à enregistrer risque de donner une image vide, continuer ?",
        "Der Speicherbereich ergibt möglicherweise ein leeres Bild. Fortfahren?",
        "La región a guardar puede dar una imagen vacía. ¿Continuar?",
        "Область сохранения может дать пустое изображение. Продолжить?",
        "保存範囲から空の画像が書き出される可能性があります。続行しますか？",
        "保存区域可能导出空白图像，是否继续？",
        "قد تنتج منطقة الحفظ صورة فارغة، هل تريد المتابعة؟",
        "Het op te slaan gebied kan een lege afbeelding opleveren. Doorgaan?"),
    "The image could not be written to %1.": (
        "Impossible d'écrire l'image dans %1.", "Das Bild konnte nicht nach %1 geschrieben werden.",
        "No se pudo escribir la imagen en %1.", "Не удалось записать изображение в %1.",
        "画像を %1 に書き込めませんでした。", "无法将图像写入 %1。", "تعذّرت كتابة الصورة إلى %1.",
        "De afbeelding kon niet naar %1 worden geschreven."),
    # Video export worker
    "An export is still running.": ("Une exportation est encore en cours.", "Ein Export läuft noch.",
                                    "Todavía hay una exportación en curso.", "Экспорт ещё выполняется.",
                                    "書き出しがまだ実行中です。", "仍有导出正在进行。",
                                    "لا يزال هناك تصدير قيد التنفيذ.", "Er loopt nog een export."),
    "The export size or frame rate is not valid.": (
        "La taille d'exportation ou la fréquence d'images n'est pas valide.",
        "Die Exportgröße oder Bildrate ist ungültig.",
        "El tamaño de exportación o los fotogramas por segundo no son válidos.",
        "Недопустимый размер экспорта или частота кадров.", "書き出しサイズまたはフレームレートが無効です。",
        "导出尺寸或帧速率无效。", "حجم التصدير أو معدل الإطارات غير صالح.",
        "De exportgrootte of framesnelheid is ongeldig."),
    "Flash export is not supported. Please choose another export type.": (
        "L'exportation Flash n'est pas prise en charge. Choisissez un autre type d'exportation.",
        "Der Flash-Export wird nicht unterstützt. Bitte wählen Sie einen anderen Exporttyp.",
        "La exportación a Flash no es compatible. Elija otro tipo de exportación.",
        "Экспорт во Flash не поддерживается. Выберите другой тип экспорта.",
        "Flash への書き出しには対応していません。別の種類を選んでください。",
        "不支持导出 Flash。请选择其他导出类型。",
        "تصدير Flash غير مدعوم. يرجى اختيار نوع تصدير آخر.",
        "Exporteren naar Flash wordt niet ondersteund. Kies een ander exporttype."),
    'The video file "%1" could not be written completely.': (
        "Le fichier vidéo « %1 » n'a pas pu être écrit entièrement.",
        "Die Videodatei „%1“ konnte nicht vollständig geschrieben werden.",
        "El archivo de vídeo «%1» no se pudo escribir por completo.",
        "Видеофайл «%1» не удалось записать полностью.",
        "ビデオファイル「%1」を最後まで書き込めませんでした。",
        "视频文件“%1”未能完整写入。",
        "تعذّرت كتابة ملف الفيديو \"%1\" بالكامل.",
        "Het videobestand \"%1\" kon niet volledig worden geschreven."),
    "The animation is too large for a GIF with one palette. Please choose a smaller size, fewer frames or the "
    "high quality GIF.": (
        "L'animation est trop grande pour un GIF à palette unique. Choisissez une taille plus petite, moins "
        "d'images ou le GIF haute qualité.",
        "Die Animation ist zu groß für ein GIF mit einer Palette. Bitte wählen Sie eine kleinere Größe, weniger "
        "Bilder oder das GIF in hoher Qualität.",
        "La animación es demasiado grande para un GIF con una sola paleta. Elija un tamaño menor, menos "
        "fotogramas o el GIF de alta calidad.",
        "Анимация слишком велика для GIF с одной палитрой. Выберите меньший размер, меньше кадров или GIF "
        "высокого качества.",
        "アニメーションが大きすぎて、パレットが 1 つの GIF にできません。サイズを小さくするか、フレーム数を"
        "減らすか、高品質の GIF を選んでください。",
        "动画太大，无法生成单一调色板的 GIF。请选择较小的尺寸、较少的帧或高质量 GIF。",
        "الرسوم المتحركة أكبر من أن تُحفظ في GIF بلوحة ألوان واحدة. يرجى اختيار حجم أصغر أو إطارات أقل أو "
        "GIF عالي الجودة.",
        "De animatie is te groot voor een GIF met één palet. Kies een kleinere grootte, minder frames of de "
        "GIF van hoge kwaliteit."),
    'The video encoder stopped accepting frames; "%1" is incomplete.': (
        "L'encodeur vidéo n'accepte plus d'images ; « %1 » est incomplet.",
        "Der Video-Encoder nimmt keine Bilder mehr an; „%1“ ist unvollständig.",
        "El codificador de vídeo dejó de aceptar fotogramas; «%1» está incompleto.",
        "Видеокодер перестал принимать кадры; файл «%1» неполный.",
        "ビデオエンコーダーがフレームを受け付けなくなりました。「%1」は不完全です。",
        "视频编码器已停止接收帧；“%1”不完整。",
        "توقّف مرمّز الفيديو عن قبول الإطارات؛ الملف \"%1\" غير مكتمل.",
        "De video-encoder accepteert geen frames meer; \"%1\" is onvolledig."),
    "The export size is too large for a GIF.": (
        "La taille d'exportation est trop grande pour un GIF.", "Die Exportgröße ist für ein GIF zu groß.",
        "El tamaño de exportación es demasiado grande para un GIF.", "Размер экспорта слишком велик для GIF.",
        "書き出しサイズが GIF には大きすぎます。", "导出尺寸对 GIF 来说过大。", "حجم التصدير كبير جدًا على GIF.",
        "De exportgrootte is te groot voor een GIF."),
    'Could not write "%1".': ("Impossible d'écrire « %1 ».", "„%1“ konnte nicht geschrieben werden.",
                              "No se pudo escribir «%1».", "Не удалось записать «%1».",
                              "「%1」を書き込めませんでした。", "无法写入“%1”。", "تعذّرت كتابة \"%1\".",
                              "Kon \"%1\" niet schrijven."),
    # Colour picker
    "Pick Color": ("Pipette", "Farbe aufnehmen", "Tomar color", "Пипетка", "色を取得", "拾取颜色", "التقاط لون",
                   "Kleur opnemen"),
    "Use more textures": ("Utiliser plusieurs textures", "Mehrere Texturen verwenden", "Usar varias texturas",
                          "Использовать несколько текстур", "複数のテクスチャを使用", "使用多个纹理",
                          "استخدام عدة خامات", "Meerdere texturen gebruiken"),
    "Theme Colors": ("Couleurs du thème", "Designfarben", "Colores del tema", "Цвета темы", "テーマの色",
                     "主题颜色", "ألوان السمة", "Themakleuren"),
    "Standard Colors": ("Couleurs standard", "Standardfarben", "Colores estándar", "Стандартные цвета",
                        "標準の色", "标准色", "الألوان القياسية", "Standaardkleuren"),
    "Transparency": ("Transparence", "Transparenz", "Transparencia", "Прозрачность", "透明度", "透明度",
                     "الشفافية", "Transparantie"),
    "Custom Color": ("Autre couleur", "Eigene Farbe", "Otro color", "Другой цвет", "その他の色", "其他颜色",
                     "لون مخصص", "Andere kleur"),
    "No Color": ("Aucune couleur", "Keine Farbe", "Sin color", "Без цвета", "色なし", "无颜色", "بلا لون",
                 "Geen kleur"),
    "Blend": ("Mélange", "Mischen", "Mezclar", "Смешивание", "ブレンド", "混合", "مزج", "Mengen"),
    "Culling": ("Masquer l'arrière", "Rückseiten ausblenden", "Ocultar caras traseras", "Отсечение граней",
                "背面カリング", "背面剔除", "إخفاء الأوجه الخلفية", "Achterkant verbergen"),
    "Reflection": ("Réflexion", "Spiegelung", "Reflexión", "Отражать", "反射", "反射", "انعكاس", "Reflectie"),
    "Mirror": ("Miroir", "Spiegeln", "Espejo", "Зеркало", "ミラー", "镜像", "مرآة", "Spiegelen"),
    "Transform": ("Transformer", "Umformen", "Transformar", "Геометрия", "変形", "变换", "تحويل", "Plaatsing"),
    "Animation": ("Animation", "Animation", "Animación", "Анимация", "アニメ", "动画", "تحريك", "Animatie"),
    "Copy Other": ("Copier ailleurs", "Auf anderes kopieren", "Copiar a otro", "Копировать в другое",
                   "他へコピー", "复制到其他", "نسخ إلى آخر", "Naar ander kopiëren"),
    "Update to side": ("Appliquer au côté", "Auf Seite anwenden", "Aplicar al lateral",
                       "Применить к боковой грани", "側面にも適用",
                       "同时应用到侧面", "تطبيق على الجانب", "Op zijkant toepassen"),
    "Copy to side": ("Copier vers le côté", "Auf Seite kopieren", "Copiar al lateral",
                     "Копировать на боковую грань", "側面にコピー",
                     "复制到侧面", "نسخ إلى الجانب", "Naar zijkant kopiëren"),
    "Update to bevel": ("Appliquer au biseau", "Auf Fase anwenden", "Aplicar al bisel", "Применить к фаске",
                        "ベベルにも適用", "同时应用到倒角", "تطبيق على الشطف", "Op afschuining toepassen"),
    "Copy to bevel": ("Copier vers le biseau", "Auf Fase kopieren", "Copiar al bisel", "Копировать на фаску",
                      "ベベルにコピー", "复制到倒角", "نسخ إلى الشطف", "Naar afschuining kopiëren"),
    "Update to shape": ("Appliquer à la forme", "Auf Form anwenden", "Aplicar a la forma", "Применить к фигуре",
                        "図形にも適用", "同时应用到形状", "تطبيق على الشكل", "Op vorm toepassen"),
    "Copy to shape": ("Copier vers la forme", "Auf Form kopieren", "Copiar a la forma", "Копировать на фигуру",
                      "図形にコピー", "复制到形状", "نسخ إلى الشكل", "Naar vorm kopiëren"),
    "Update to fill": ("Appliquer au remplissage", "Auf Füllung anwenden", "Aplicar al relleno",
                       "Применить к заливке", "塗りにも適用", "同时应用到填充", "تطبيق على التعبئة", "Op vulling toepassen"),
    "Copy to fill": ("Copier vers le remplissage", "Auf Füllung kopieren", "Copiar al relleno",
                     "Копировать в заливку", "塗りにコピー", "复制到填充", "نسخ إلى التعبئة", "Naar vulling kopiëren"),
    "Update to outline": ("Appliquer au contour", "Auf Kontur anwenden", "Aplicar al contorno",
                          "Применить к контуру", "輪郭にも適用", "同时应用到轮廓", "تطبيق على الإطار", "Op omtrek toepassen"),
    "Copy to outline": ("Copier vers le contour", "Auf Kontur kopieren", "Copiar al contorno",
                        "Копировать в контур", "輪郭にコピー", "复制到轮廓", "نسخ إلى الإطار", "Naar omtrek kopiëren"),
    "Update to text": ("Appliquer au texte", "Auf Text anwenden", "Aplicar al texto", "Применить к тексту",
                       "テキストにも適用", "同时应用到文本", "تطبيق على النص", "Op tekst toepassen"),
    "Copy to text": ("Copier vers le texte", "Auf Text kopieren", "Copiar al texto", "Копировать в текст",
                     "テキストにコピー", "复制到文本", "نسخ إلى النص", "Naar tekst kopiëren"),
    # Bevel editor
    "Bevel Profiles": ("Profils de biseau", "Fasenprofile", "Perfiles de bisel", "Профили фаски",
                       "ベベルの形状", "倒角轮廓", "أشكال الشطف", "Afschuiningsprofielen"),
    "Bevel Height": ("Hauteur du biseau", "Fasenhöhe", "Altura del bisel", "Высота фаски", "ベベルの高さ",
                     "倒角高度", "ارتفاع الشطف", "Afschuiningshoogte"),
    "Round Bevel": ("Biseau arrondi", "Runde Fase", "Bisel redondeado", "Скруглённая фаска", "丸いベベル",
                    "圆角倒角", "شطف مستدير", "Ronde afschuining"),
    # Background dialogs
    "Dynamic Background Setup": ("Réglage de l'arrière-plan dynamique", "Dynamischen Hintergrund einrichten",
                                 "Configurar fondo dinámico",
                                 "Настройка динамического фона", "ダイナミック背景の設定", "动态背景设置",
                                 "إعداد الخلفية الديناميكية", "Dynamische achtergrond instellen"),
    "Skybox Background Setup": ("Réglage de l'arrière-plan skybox", "Skybox-Hintergrund einrichten",
                                "Configurar fondo skybox",
                                "Настройка фона-скайбокса", "スカイボックス背景の設定", "天空盒背景设置",
                                "إعداد خلفية صندوق السماء", "Skybox-achtergrond instellen"),
    "Texture1": tuple(w + " 1" for w in _TEXTURE),
    "Texture2": tuple(w + " 2" for w in _TEXTURE),
    "Sky": ("Ciel", "Himmel", "Cielo", "Небо", "空", "天空", "السماء", "Lucht"),
    "Floor": ("Sol", "Boden", "Suelo", "Пол", "床", "地面", "الأرضية", "Vloer"),
    "Please use one group!": ("Activez au moins un groupe !", "Bitte mindestens eine Gruppe verwenden!",
                              "¡Active al menos un grupo!", "Включите хотя бы одну группу!",
                              "少なくとも 1 つのグループを使用してください。", "请至少使用一个组！",
                              "يرجى استخدام مجموعة واحدة على الأقل!", "Gebruik minstens één groep!"),
    "Please select one image!": ("Veuillez choisir une image !", "Bitte wählen Sie ein Bild aus!",
                                 "¡Seleccione una imagen!", "Выберите изображение!", "画像を選択してください。",
                                 "请选择一张图像！", "يرجى اختيار صورة!", "Selecteer een afbeelding!"),
    "Background Image Selector": ("Choix de l'image d'arrière-plan", "Hintergrundbild auswählen",
                                  "Selector de imagen de fondo", "Выбор фонового изображения", "背景画像の選択",
                                  "选择背景图像", "اختيار صورة الخلفية", "Achtergrondafbeelding kiezen"),
    # Texture transform and animation dialogs
    "Texture Transform": ("Transformation de texture", "Texturtransformation", "Transformación de textura",
                          "Преобразование текстуры", "テクスチャの変形", "纹理变换", "تحويل الخامة",
                          "Textuurtransformatie"),
    "Texture Animation": ("Animation de texture", "Texturanimation", "Animación de textura", "Анимация текстуры",
                          "テクスチャのアニメーション", "纹理动画", "تحريك الخامة", "Textuuranimatie"),
    "Scroll": ("Décaler", "Versatz", "Mover", "Сдвиг", "移動", "滚动", "إزاحة", "Schuif"),
    "Rotate": ("Rotation", "Drehen", "Rotar", "Поворот", "回転", "旋转", "تدوير", "Draaien"),
    "Scale": ("Échelle", "Größe", "Escala", "Размер", "拡大縮小", "缩放", "تحجيم", "Schalen"),
    "Template": ("Modèle", "Vorlage", "Plantilla", "Шаблон", "ひな形", "模板", "القالب", "Sjabloon"),
    "None Transform": ("Sans transformation", "Keine Transformation", "Sin transformación", "Без изменений",
                       "変形なし", "无变换", "بلا تحويل", "Geen transformatie"),
    "None Animation": ("Aucune animation", "Keine Animation", "Sin animación", "Без анимации",
                       "アニメーションなし", "无动画", "بلا تحريك", "Geen animatie"),
    "Horizontal scroll half": ("Décalage horiz. ½", "Versatz horizontal ½", "Mover horizontal ½",
                               "Сдвиг по гориз. ½", "横に半分スクロール", "水平滚动一半", "إزاحة أفقية بالنصف",
                               "Schuif horizontaal ½"),
    "Vertical scroll half": ("Décalage vert. ½", "Versatz vertikal ½", "Mover vertical ½", "Сдвиг по верт. ½",
                             "縦に半分スクロール", "垂直滚动一半", "إزاحة عمودية بالنصف", "Schuif verticaal ½"),
    "Rotate 90 degree": ("Rotation de 90°", "Um 90 Grad drehen", "Rotar 90 grados", "Поворот на 90°", "90 度回転",
                         "旋转 90 度", "تدوير 90 درجة", "90 graden draaien"),
    "Horizontal scale half": ("Échelle horiz. ½", "Größe horizontal ½", "Escala horizontal ½",
                              "Размер по гориз. ½", "横に半分の縮尺", "水平缩放一半", "تحجيم أفقي بالنصف",
                              "Schaal horizontaal ½"),
    "Vertical scale half": ("Échelle vert. ½", "Größe vertikal ½", "Escala vertical ½", "Размер по верт. ½",
                            "縦に半分の縮尺", "垂直缩放一半", "تحجيم عمودي بالنصف", "Schaal verticaal ½"),
    # Save as package
    "Save Path": ("Dossier d'enregistrement", "Speicherort", "Ruta de guardado", "Путь сохранения", "保存先", "保存路径",
                  "مسار الحفظ", "Opslaglocatie"),
    "Media": ("Médias", "Medien", "Medios", "Медиафайлы", "メディア", "媒体", "الوسائط", "Media"),
    "Save": ("Enregistrer", "Speichern", "Guardar", "Сохранить", "保存", "保存", "حفظ", "Opslaan"),
    "Save Package": ("Enregistrer le paquet", "Paket speichern", "Guardar paquete", "Сохранить пакет",
                     "パッケージの保存", "保存文件包", "حفظ الحزمة", "Pakket opslaan"),
    "The package was saved to %1, but these files are missing from it; the document copy keeps their old "
    "paths:\n%2": (
        "Le paquet a été enregistré dans %1, mais ces fichiers n'y figurent pas ; la copie du document garde "
        "leurs anciens chemins :\n%2",
        "Das Paket wurde unter %1 gespeichert, aber diese Dateien fehlen darin; die Dokumentkopie behält ihre "
        "alten Pfade:\n%2",
        "El paquete se guardó en %1, pero le faltan estos archivos; la copia del documento conserva sus rutas "
        "anteriores:\n%2",
        "Пакет сохранён в %1, но в нём нет этих файлов; копия документа хранит их прежние пути:\n%2",
        "パッケージを %1 に保存しましたが、次のファイルは含まれていません。ドキュメントのコピーには元のパスが"
        "残ります:\n%2",
        "文件包已保存到 %1，但缺少以下文件；文档副本保留它们原来的路径：\n%2",
        "تم حفظ الحزمة في %1، لكن هذه الملفات غير موجودة فيها؛ وتحتفظ نسخة المستند بمساراتها القديمة:\n%2",
        "Het pakket is opgeslagen in %1, maar deze bestanden ontbreken erin; de kopie van het document houdt "
        "hun oude paden:\n%2"),
    "The folder %1 already exists.\nDo you want to save the package into it? Files already in it are kept.": (
        "Le dossier %1 existe déjà.\nVoulez-vous y enregistrer le paquet ? Les fichiers déjà présents sont "
        "conservés.",
        "Der Ordner %1 existiert bereits.\nMöchten Sie das Paket darin speichern? Vorhandene Dateien bleiben "
        "erhalten.",
        "La carpeta %1 ya existe.\n¿Desea guardar el paquete en ella? Los archivos que ya contiene se "
        "conservan.",
        "Папка %1 уже существует.\nСохранить пакет в неё? Уже имеющиеся в ней файлы останутся.",
        "フォルダー %1 は既に存在します。\nこのフォルダーにパッケージを保存しますか？既存のファイルは残ります。",
        "文件夹 %1 已存在。\n是否将文件包保存到其中？其中已有的文件将保留。",
        "المجلد %1 موجود بالفعل.\nهل تريد حفظ الحزمة فيه؟ سيُحتفظ بالملفات الموجودة فيه.",
        "De map %1 bestaat al.\nWilt u het pakket erin opslaan? Bestanden die er al in staan blijven "
        "behouden."),
    "The package folder %1 could not be created.": (
        "Impossible de créer le dossier du paquet %1.", "Der Paketordner %1 konnte nicht angelegt werden.",
        "No se pudo crear la carpeta del paquete %1.", "Не удалось создать папку пакета %1.",
        "パッケージフォルダー %1 を作成できませんでした。", "无法创建文件包文件夹 %1。",
        "تعذّر إنشاء مجلد الحزمة %1.", "De pakketmap %1 kon niet worden aangemaakt."),
    '"%1" is not a kind of media the package holds': (
        "« %1 » n'est pas un type de média que le paquet accepte",
        "„%1“ ist keine Medienart, die das Paket aufnimmt",
        "«%1» no es un tipo de medio que admita el paquete",
        "пакет не хранит медиафайлы вида «%1»",
        "「%1」はパッケージに入れられるメディアの種類ではありません",
        "“%1”不是文件包可收纳的媒体类型",
        "\"%1\" ليس نوعًا من الوسائط التي تضمها الحزمة",
        "\"%1\" is geen soort media die het pakket bevat"),
    "the path leads out of the media folder": (
        "le chemin sort du dossier des médias", "der Pfad führt aus dem Medienordner hinaus",
        "la ruta sale de la carpeta de medios", "путь ведёт за пределы папки медиафайлов",
        "パスがメディアフォルダーの外を指しています", "路径指向媒体文件夹之外", "المسار يخرج من مجلد الوسائط",
        "het pad leidt buiten de mediamap"),
    "not found": ("introuvable", "nicht gefunden", "no encontrado", "не найден", "見つかりません", "未找到",
                  "غير موجود", "niet gevonden"),
    "could not be copied": ("copie impossible", "konnte nicht kopiert werden", "no se pudo copiar",
                            "не удалось скопировать", "コピーできませんでした", "无法复制", "تعذّر نسخه",
                            "kon niet worden gekopieerd"),
    "could not be written": ("écriture impossible", "konnte nicht geschrieben werden", "no se pudo escribir",
                             "не удалось записать", "書き込めませんでした", "无法写入", "تعذّرت كتابته",
                             "kon niet worden geschreven"),
    "The package could not be saved: the document %1 could not be written.\n%2": (
        "Impossible d'enregistrer le paquet : le document %1 n'a pas pu être écrit.\n%2",
        "Das Paket konnte nicht gespeichert werden: Das Dokument %1 konnte nicht geschrieben werden.\n%2",
        "No se pudo guardar el paquete: no se pudo escribir el documento %1.\n%2",
        "Не удалось сохранить пакет: не удалось записать документ %1.\n%2",
        "パッケージを保存できませんでした。ドキュメント %1 を書き込めませんでした。\n%2",
        "无法保存文件包：无法写入文档 %1。\n%2",
        "تعذّر حفظ الحزمة: تعذّرت كتابة المستند %1.\n%2",
        "Het pakket kon niet worden opgeslagen: het document %1 kon niet worden geschreven.\n%2"),
    # Render size presets: format names keep their codes, the words around them change
    "NTSC DV Widescreen": tuple("NTSC DV " + w for w in _WIDE),
    "NTSC D1 Widescreen": tuple("NTSC D1 " + w for w in _WIDE),
    "NTSC D1 Square Pixel": tuple("NTSC D1 " + w for w in _SQUARE),
    "NTSC D1 Widescreen Square Pixel": tuple("NTSC D1 %s %s" % ws for ws in zip(_WIDE, _SQUARE)),
    "PAL D1/DV Widescreen": tuple("PAL D1/DV " + w for w in _WIDE),
    "PAL D1/DV Square Pixel": tuple("PAL D1/DV " + w for w in _SQUARE),
    "PAL D1/DV Widescreen Square Pixel": tuple("PAL D1/DV %s %s" % ws for ws in zip(_WIDE, _SQUARE)),
    "D1/DV NTSC Widescreen(1.2)": tuple("D1/DV NTSC %s(1.2)" % w for w in _WIDE),
    "D1/DV PAL Widescreen(1.42)": tuple("D1/DV PAL %s(1.42)" % w for w in _WIDE),
    "D4/D16 Standard(0.95)": ("D4/D16 standard(0.95)", "D4/D16 Standard(0.95)", "D4/D16 estándar(0.95)",
                              "D4/D16 стандарт(0.95)", "D4/D16 標準(0.95)", "D4/D16 标准(0.95)",
                              "D4/D16 قياسي(0.95)", "D4/D16 standaard(0.95)"),
    "D4/D16 Distort Widescreen(1.9)": ("D4/D16 anamorphique(1.9)", "D4/D16 anamorph(1.9)",
                                       "D4/D16 anamórfico(1.9)", "D4/D16 анаморфный(1.9)",
                                       "D4/D16 アナモルフィック(1.9)", "D4/D16 变形宽屏(1.9)",
                                       "D4/D16 عريض مشوّه(1.9)", "D4/D16 anamorf(1.9)"),
    "Distort 2:1(2)": ("Anamorphique 2:1(2)", "Anamorph 2:1(2)", "Anamórfico 2:1(2)", "Анаморфный 2:1(2)",
                       "アナモルフィック 2:1(2)", "变形 2:1(2)", "مشوّه 2:1(2)", "Anamorf 2:1(2)"),
    "Cineon Half": ("Cineon demi-format", "Cineon halbe Größe", "Cineon mitad", "Cineon половинный",
                    "Cineon ハーフ", "Cineon 半尺寸", "Cineon نصف الحجم", "Cineon halve grootte"),
    # Render view: starting OGRE's GL
    "3D graphics could not be started, so the program cannot run.\nIt needs an X server (or XWayland) with "
    "OpenGL.\n\n%1": (
        "Les graphismes 3D n'ont pas pu démarrer, le programme ne peut donc pas fonctionner.\n"
        "Il a besoin d'un serveur X (ou de XWayland) avec OpenGL.\n\n%1",
        "Die 3D-Grafik konnte nicht gestartet werden, daher kann das Programm nicht laufen.\n"
        "Es benötigt einen X-Server (oder XWayland) mit OpenGL.\n\n%1",
        "No se pudieron iniciar los gráficos 3D, así que el programa no puede ejecutarse.\n"
        "Necesita un servidor X (o XWayland) con OpenGL.\n\n%1",
        "Не удалось запустить 3D-графику, поэтому программа не может работать.\n"
        "Ей нужен X-сервер (или XWayland) с OpenGL.\n\n%1",
        "3D グラフィックスを開始できなかったため、プログラムを実行できません。\n"
        "OpenGL を備えた X サーバー (または XWayland) が必要です。\n\n%1",
        "无法启动 3D 图形，程序无法运行。\n需要带有 OpenGL 的 X 服务器（或 XWayland）。\n\n%1",
        "تعذّر بدء الرسومات ثلاثية الأبعاد، لذا لا يمكن تشغيل البرنامج.\n"
        "يحتاج إلى خادم X (أو XWayland) مع OpenGL.\n\n%1",
        "De 3D-graphics konden niet worden gestart, dus het programma kan niet werken.\n"
        "Het heeft een X-server (of XWayland) met OpenGL nodig.\n\n%1"),
}

# Markers that must survive translation unchanged: arguments, file patterns, line breaks.
_KEEP = re.compile(r"%\d+|\*\.\w+|\n")


def translate(source, column):
    """The table's translation of source for a language column, or None."""
    if source in TABLE:
        return TABLE[source][column]
    # Preset names such as "Horizontal, 4x6": translate the parts the table knows.
    parts = source.split(", ")
    if len(parts) > 1 and any(p in TABLE for p in parts):
        return ", ".join(TABLE[p][column] if p in TABLE else p for p in parts)
    return None


def check_table():
    for source, row in TABLE.items():
        if len(row) != len(LANGUAGES):
            sys.exit("wrong number of translations for %r" % source)
        for text in row:
            if sorted(_KEEP.findall(text)) != sorted(_KEEP.findall(source)):
                sys.exit("translation %r of %r changes its markers" % (text, source))


def run_lupdate(component, language, ts_path):
    subprocess.run(["lupdate", "-silent", "-locations", "none", "-no-ui-lines", "-source-language", "en",
                    "-target-language", language, os.path.join(ROOT, component), "-ts", ts_path],
                   check=True)


def add_dynamic(root, component):
    for context_name, sources in DYNAMIC.get(component, {}).items():
        context = next((c for c in root.findall("context") if c.findtext("name") == context_name), None)
        if context is None:
            context = ET.SubElement(root, "context")
            ET.SubElement(context, "name").text = context_name
        known = {m.findtext("source") for m in context.findall("message")}
        for source in sources:
            if source not in known:
                message = ET.SubElement(context, "message")
                ET.SubElement(message, "source").text = source
                ET.SubElement(message, "translation", type="unfinished")


def fill(root, column):
    for message in root.iter("message"):
        element = message.find("translation")
        text = translate(message.findtext("source"), column)
        element.attrib.pop("type", None)
        element.text = text
        if text is None:
            element.set("type", "unfinished")


def write_ts(root, path):
    ET.indent(root, space="    ")
    body = ET.tostring(root, encoding="unicode")
    with open(path, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n")


def main():
    check_table()
    with tempfile.TemporaryDirectory() as scratch:
        for component, prefix in COMPONENTS:
            folder = os.path.join(ROOT, component, "translations")
            os.makedirs(folder, exist_ok=True)
            for column, (code, language) in enumerate(LANGUAGES):
                fresh = os.path.join(scratch, "%s_%s.ts" % (prefix, code))
                run_lupdate(component, language, fresh)
                root = ET.parse(fresh).getroot()
                add_dynamic(root, component)
                fill(root, column)
                write_ts(root, os.path.join(folder, "%s_%s.ts" % (prefix, code)))
                print("wrote %s/translations/%s_%s.ts" % (component, prefix, code))


if __name__ == "__main__":
    main()
