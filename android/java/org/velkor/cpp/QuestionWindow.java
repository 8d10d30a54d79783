package org.velkor.cpp;

import java.awt.BorderLayout;
import java.awt.Color;
import java.awt.Font;
import java.awt.GraphicsEnvironment;
import java.awt.GridLayout;
import java.awt.RenderingHints;
import java.awt.event.KeyEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.util.Arrays;
import java.util.HashMap;
import java.util.Map;
import java.util.concurrent.CompletableFuture;
import javax.swing.BorderFactory;
import javax.swing.JButton;
import javax.swing.JComponent;
import javax.swing.JDialog;
import javax.swing.JLabel;
import javax.swing.JPanel;
import javax.swing.KeyStroke;
import javax.swing.plaf.basic.BasicButtonUI;

/** Shows a question in the game's colours. Only Swing's thread comes here. */
final class QuestionWindow {
    private static final Color BACKGROUND = new Color(43, 33, 28);
    private static final Color TEXT = new Color(255, 240, 214);
    private static final Color NOTE = new Color(214, 184, 140);
    private static final Color ACCEPT = new Color(160, 92, 24);
    private static final Color CANCEL = new Color(84, 68, 58);
    private static final Font FONT = chineseFont();
    private static final int GAP = 24;

    private static final Map<String, JDialog> openByTitle = new HashMap<>();

    private final JDialog dialog = new JDialog();
    private final CompletableFuture<Boolean> answer;

    static void open(Question question, CompletableFuture<Boolean> answer) {
        JDialog earlier = openByTitle.get(question.title());
        if (earlier != null) {
            Log.debug("still asking " + question.title());
            earlier.toFront();
            answer.complete(false);
            return;
        }
        JDialog dialog = new QuestionWindow(question, answer).dialog;
        openByTitle.put(question.title(), dialog);
        dialog.setVisible(true);
        Log.debug("asking " + question.title());
    }

    private QuestionWindow(Question question, CompletableFuture<Boolean> answer) {
        this.answer = answer;
        dialog.setTitle(question.title());
        dialog.setContentPane(content(question));
        cancelOnCloseAndEscape();
        // The game's window is not Java's, so it cannot own this one and keep it in front.
        dialog.setAlwaysOnTop(true);
        dialog.setResizable(false);
        dialog.pack();
        dialog.setLocationRelativeTo(null);
    }

    private JPanel content(Question question) {
        JButton accept = button(question.acceptLabel(), ACCEPT, true);
        dialog.getRootPane().setDefaultButton(accept);
        JPanel buttons = new JPanel(new GridLayout(1, 2, GAP, 0));
        buttons.setOpaque(false);
        buttons.add(accept);
        buttons.add(button("取消", CANCEL, false));

        JPanel content = new JPanel(new BorderLayout(0, GAP * 2 / 3));
        content.setBackground(BACKGROUND);
        content.setBorder(BorderFactory.createEmptyBorder(GAP, GAP * 2, GAP, GAP * 2));
        content.add(label(question.text(), 22, TEXT), BorderLayout.NORTH);
        content.add(label(question.note(), 16, NOTE), BorderLayout.CENTER);
        content.add(buttons, BorderLayout.SOUTH);
        return content;
    }

    private static JLabel label(String text, float size, Color color) {
        JLabel label = new JLabel(text, JLabel.CENTER);
        styleText(label, size, color);
        return label;
    }

    private JButton button(String text, Color color, boolean accepts) {
        JButton button = new JButton(text);
        button.setUI(new BasicButtonUI());
        styleText(button, 18, TEXT);
        button.setBackground(color);
        button.setBorder(BorderFactory.createEmptyBorder(GAP / 3, GAP, GAP / 3, GAP));
        button.addActionListener(event -> close(accepts));
        return button;
    }

    private static void styleText(JComponent component, float size, Color color) {
        component.setFont(FONT.deriveFont(size));
        component.setForeground(color);
        component.putClientProperty(
            RenderingHints.KEY_TEXT_ANTIALIASING, RenderingHints.VALUE_TEXT_ANTIALIAS_ON);
    }

    private void cancelOnCloseAndEscape() {
        dialog.addWindowListener(new WindowAdapter() {
            @Override
            public void windowClosing(WindowEvent event) {
                close(false);
            }
        });
        // On its release, which would otherwise reach the game as its back key.
        KeyStroke escape = KeyStroke.getKeyStroke(KeyEvent.VK_ESCAPE, 0, true);
        dialog.getRootPane().registerKeyboardAction(
            event -> close(false), escape, JComponent.WHEN_IN_FOCUSED_WINDOW);
    }

    private void close(boolean accepted) {
        openByTitle.remove(dialog.getTitle());
        dialog.dispose();
        answer.complete(accepted);
    }

    private static Font chineseFont() {
        Font preferred = new Font("Noto Sans CJK SC", Font.PLAIN, 1);
        if (coversChinese(preferred)) return preferred;
        Font[] installed = GraphicsEnvironment.getLocalGraphicsEnvironment().getAllFonts();
        return Arrays.stream(installed)
            .filter(QuestionWindow::coversChinese)
            .findFirst()
            .orElse(preferred);
    }

    private static boolean coversChinese(Font font) {
        return font.canDisplayUpTo("远征钻币") < 0;
    }
}
