package org.velkor.cpp;

import java.awt.BorderLayout;
import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.GridLayout;
import java.awt.RenderingHints;
import java.awt.event.KeyEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.awt.image.BufferedImage;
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

/** Shows a question in the game's colours. Only Swing's thread comes here. */
final class QuestionWindow {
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

    /**
     * Does ahead of time, on any thread, what would make the first question stand empty for a
     * while before it paints: loading the lettering and drawing its glyphs. Swing itself starts
     * with the first question, on the game's thread, which gives its windows the game's class.
     */
    static void prepare(Question question) {
        Graphics2D graphics = new BufferedImage(1, 1, BufferedImage.TYPE_INT_RGB).createGraphics();
        graphics.setRenderingHint(
            RenderingHints.KEY_TEXT_ANTIALIASING, RenderingHints.VALUE_TEXT_ANTIALIAS_ON);
        for (float size : new float[] {16, 18, 22}) {
            graphics.setFont(Look.FONT.deriveFont(size));
            graphics.drawString(question.text() + question.note() + question.acceptLabel(), 0, 0);
        }
        graphics.dispose();
        Log.debug("ready to ask");
    }

    private QuestionWindow(Question question, CompletableFuture<Boolean> answer) {
        this.answer = answer;
        dialog.setTitle(question.title());
        dialog.setContentPane(content(question));
        // The window system fills a new window with this before Swing first paints it.
        dialog.setBackground(Look.BACKGROUND);
        cancelOnCloseAndEscape();
        // The game's window is not Java's, so it cannot own this one and keep it in front.
        dialog.setAlwaysOnTop(true);
        dialog.setResizable(false);
        dialog.pack();
        dialog.setLocationRelativeTo(null);
    }

    private JPanel content(Question question) {
        JButton accept = button(question.acceptLabel(), Look.ACCEPT, true);
        dialog.getRootPane().setDefaultButton(accept);
        JPanel buttons = new JPanel(new GridLayout(1, 2, Look.GAP, 0));
        buttons.setOpaque(false);
        buttons.add(accept);
        buttons.add(button("取消", Look.CANCEL, false));

        JPanel content = new JPanel(new BorderLayout(0, Look.GAP * 2 / 3));
        content.setBackground(Look.BACKGROUND);
        content.setBorder(
            BorderFactory.createEmptyBorder(Look.GAP, Look.GAP * 2, Look.GAP, Look.GAP * 2));
        content.add(label(question.text(), 22, Look.TEXT), BorderLayout.NORTH);
        content.add(label(question.note(), 16, Look.NOTE), BorderLayout.CENTER);
        content.add(buttons, BorderLayout.SOUTH);
        return content;
    }

    private static JLabel label(String text, float size, Color color) {
        JLabel label = new JLabel(text, JLabel.CENTER);
        Look.styleText(label, size, color);
        return label;
    }

    private JButton button(String text, Color color, boolean accepts) {
        JButton button = Look.button(text, color);
        button.addActionListener(event -> close(accepts));
        return button;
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
}
