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
    "app": {"TovraMain": ["Color", "Gradient", "Image", "SkyBox", "Dynamic"]},
}

_DL = ("État du téléchargement : ", "Download-Status: ", "Estado de la descarga: ", "Состояние загрузки: ",
       "ダウンロード状況: ", "下载状态：", "حالة التنزيل: ", "Downloadstatus: ")
_DL_ERROR = ("erreur", "Fehler", "error", "ошибка", "エラー", "错误", "خطأ", "fout")
_VERSIONS = (("Version actuelle :", "Nouvelle version :"), ("Aktuelle Version:", "Neue Version:"),
             ("Versión actual:", "Nueva versión:"), ("Текущая версия:", "Новая версия:"),
             ("現在のバージョン:", "新しいバージョン:"), ("当前版本：", "新版本："),
             ("الإصدار الحالي:", "الإصدار الجديد:"), ("Huidige versie:", "Nieuwe versie:"))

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
    "Texture": ("Texture", "Textur", "Textura", "Текстура", "テクスチャ", "纹理", "الخامة", "Textuur"),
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
